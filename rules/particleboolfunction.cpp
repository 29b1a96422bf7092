/*
 * Answers rule conditions from the game clock or from the sender's collision index.
 */
#include "rules/particleboolfunction.h"

#include "engine/particle.h"

void TBoolEachMs::Evaluate()
{
    this_step = false;
    if (time.DiffTimeMs() >= delay) {
        // Moves on by delay, not to now: with delay 100 and 250 owed, two updates fire and 50
        // remain.
        time.AddTimeMs(delay);
        this_step = true;
    }
}

bool TBoolEachMs::Value(TParticle*)
{
    return this_step;
}

bool TBoolForMs::IsDead()
{
    return time_end < GAME_TIME;
}

bool TBoolForMs::Value(TParticle*)
{
    return !IsDead();
}

bool TBoolColIndex::Value(TParticle* sender)
{
    return sender->col_index >= col_ind;
}
