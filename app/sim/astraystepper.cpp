#include "app/sim/astraystepper.h"

#include "core/random.h"
#include "game/game.h"
#include "game/gamestate.h"

void TAstrayStepper::Start(const TGameSetup& setup)
{
    TGameStepper::Start(setup);
    played = 0;
}

const std::vector<TGameEvent>& TAstrayStepper::Step(const TInputFrame& frame)
{
    const std::vector<TGameEvent>& events = TGameStepper::Step(frame);
    // A draw no other machine makes: the random source is the first part of
    // the state to differ, and everything it feeds follows.
    if (++played == astray_after)
        (void)game.State().context.random.Random(2);
    return events;
}
