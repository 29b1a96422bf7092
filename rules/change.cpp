#include "rules/change.h"

void TChange::Apply(TParticle*, TParticle*, double) {}

bool TChange::ApplyToAll(const TSlotMask&, TParticle*, double)
{
    return false;
}
