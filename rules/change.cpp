#include "rules/change.h"

void TChange::Apply(TParticle*, TParticle*, double) {}

bool TChange::ApplyToAll(const TSlotMask&, TParticle*, double)
{
    return false;
}

bool TChange::SweepsWith(const TChange&) const
{
    return false;
}

void TChange::ApplyToAllTogether(std::span<TChange* const> changes, const TSlotMask& partners, TParticle* sender,
                                 double time_diff)
{
    for (TChange* c : changes)
        c->ApplyToAll(partners, sender, time_diff);
}
