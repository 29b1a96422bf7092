// The simulator's machine that goes astray (--astray-at): it plays the same
// game as any other machine up to its tick, and from there on differs, the
// random source first, in every game it plays. The network tests count on
// it to make a desync that the host must find.

#include "support/builtinsetup.h"
#include "app/sim/astraystepper.h"
#include "net/desyncreport.h"
#include "game/game.h"
#include "game/gamesetup.h"
#include "game/weapon.h"
#include "formats/options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TInputFrame FrameAt(std::int32_t tick)
{
    TInputFrame frame;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i) {
        TPlayerInput& in = frame.players[static_cast<std::size_t>(i)];
        if ((tick / 15 + i) % 3 != 0)
            in.held |= 1U << CONTROL_ACCELERATE;
        if ((tick + i * 7) % 25 < 3)
            in.held |= 1U << CONTROL_FIRE;
    }
    return frame;
}

// The first tick (counted from 1) after which the two games' hashes
// differ, or 0; and the first part that differed there.
struct TDivergence {
    std::int32_t tick = 0;
    std::string part;
};

TDivergence Diverge(TTickStepper& a, TTickStepper& b, std::uint64_t seed, std::int32_t ticks)
{
    a.Start(BuiltInSetup(seed));
    b.Start(BuiltInSetup(seed));
    for (std::int32_t t = 1; t <= ticks; ++t) {
        a.Step(FrameAt(t));
        b.Step(FrameAt(t));
        if (a.Hash() != b.Hash()) {
            const TStateParts theirs = b.HashParts();
            return {t, FirstDifferingPart(a.HashParts(), std::vector<std::uint64_t>(theirs.begin(), theirs.end()))};
        }
    }
    return {};
}

} // namespace

TEST(AstrayStepperTest, ItPlaysTheGameOfEveryMachineUpToItsTickThenTheRandomSourceDiffers)
{
    for (const std::int32_t after : {1, 37, 120}) {
        TGame straight_game(1), astray_game(1);
        TGameStepper straight(straight_game);
        TAstrayStepper astray(astray_game, after);
        // Two games in a row: each goes astray at its own tick, counted
        // afresh from its start.
        for (const std::uint64_t seed : {5U, 9U}) {
            const TDivergence d = Diverge(straight, astray, seed, 150);
            EXPECT_EQ(d.tick, after) << "astray after " << after << ", seed " << seed;
            EXPECT_EQ(d.part, "the random source") << "astray after " << after << ", seed " << seed;
            straight_game.Drop();
            astray_game.Drop();
        }
    }
}

TEST(AstrayStepperTest, TheGameStepperPlaysTheGameItself)
{
    TGame by_stepper(1), by_hand(1);
    TGameStepper stepper(by_stepper);
    stepper.Start(BuiltInSetup(3));
    by_hand.Start(BuiltInSetup(3));
    for (std::int32_t t = 1; t <= 200; ++t) {
        EXPECT_EQ(stepper.Step(FrameAt(t)).size(), by_hand.Step(FrameAt(t)).size()) << t;
        ASSERT_EQ(stepper.Hash(), by_hand.Hash()) << t;
    }
    EXPECT_EQ(stepper.HashParts(), by_hand.HashParts());
}
