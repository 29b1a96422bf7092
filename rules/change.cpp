/*
 * Gives changes a default Apply that leaves receiver and sender untouched.
 */
#include "rules/change.h"

void TChange::Apply(TParticle*, TParticle*, double) {}
