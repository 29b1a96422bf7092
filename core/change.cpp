/*
 * Defaults for changes: one that overrides only Apply still serves whole spans through it.
 */
#include "core/change.h"

void TChange::Apply(TParticle*, TParticle*, double) {}

void TChange::ApplyToEach(std::span<TParticle* const> receivers, double time_diff)
{
    for (TParticle* receiver : receivers)
        Apply(receiver, nullptr, time_diff);
}
