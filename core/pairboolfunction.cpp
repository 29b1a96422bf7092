/*
 * Lets every pair through unless a subclass overrides Value.
 */
#include "core/pairboolfunction.h"

bool TPairBoolFunction::Value(TParticle*, TParticle*)
{
    return true;
}
