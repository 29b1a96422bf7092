/*
 * Forwards every call to the TGame it refers to and keeps no state of its own, so the game must
 * outlive the stepper.
 */
#include "playing/tickstepper.h"

#include "game/game.h"

void TGameStepper::Start(const TGameSetup& setup)
{
    game.Start(setup);
}

const std::vector<TGameEvent>& TGameStepper::Step(const TInputFrame& frame)
{
    return game.Step(frame);
}

std::uint64_t TGameStepper::Hash() const
{
    return game.Hash();
}

TStateParts TGameStepper::HashParts() const
{
    return game.HashParts();
}

void TGameStepper::Save(TSnapshot& into) const
{
    game.Save(into);
}

void TGameStepper::Restore(const TSnapshot& from)
{
    game.Restore(from);
}
