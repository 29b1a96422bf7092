#include "app/sim/astraystepper.h"

#include "core/random.h"
#include "game/game.h"
#include "game/gamestate.h"

void TAstrayStepper::Start(const TGameSetup& setup)
{
    TGameStepper::Start(setup);
    start_clock = game.State().context.clock;
}

const std::vector<TGameEvent>& TAstrayStepper::Step(const TInputFrame& frame)
{
    const std::vector<TGameEvent>& events = TGameStepper::Step(frame);
    // A draw no other machine makes: the random source is the first part of
    // the state to differ, and everything it feeds follows.
    if (game.State().context.clock - start_clock == astray_after * TICK_MS)
        (void)game.State().context.random.Random(2);
    return events;
}
