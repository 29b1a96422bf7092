/*
 * The timed conditions read the clock in Evaluate, so Value repeats one answer until the next
 * update; the collision index test reads the particle directly.
 */
#include "core/particleboolfunction.h"

#include "core/particle.h"
#include "core/worldcontext.h"

void TBoolEachMs::Evaluate(const TWorldContext& world)
{
    this_step = false;
    if (time.SinceMs(world.clock) >= delay) {
        // With delay 100 and 250 ms owed, this update and the next fire, leaving 50 ms.
        time.Advance(delay);
        this_step = true;
    }
}

bool TBoolEachMs::Value(TParticle*)
{
    return this_step;
}

void TBoolForMs::Evaluate(const TWorldContext& world)
{
    evaluated_at = world.clock;
}

bool TBoolForMs::IsDead(const TWorldContext& world)
{
    // Strictly later: at time_end itself the condition still holds.
    return time_end < world.clock;
}

bool TBoolForMs::Value(TParticle*)
{
    return time_end >= evaluated_at;
}

bool TBoolColIndex::Value(TParticle* sender)
{
    return sender->col_index >= col_ind;
}
