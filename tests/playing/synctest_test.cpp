// The sync test: a game rolled back and played again at every tick ends as
// the same game played straight, and a state that a snapshot leaves out is
// found at the tick where it first matters, named with its part.

#include "core/particlechange.h"
#include "core/rule.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "playing/synctest.h"
#include "support/builtinsetup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kTicks = 600;

// Every seat steers and fires in a pattern of its own; now and then it
// takes another weapon, and the game pauses for a few ticks.
TInputFrame FrameAt(std::int32_t tick)
{
    TInputFrame frame;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i) {
        TPlayerInput& in = frame.players[static_cast<std::size_t>(i)];
        if ((tick / 17 + i) % 3 != 0)
            in.held |= 1U << CONTROL_ACCELERATE;
        if ((tick / 11 + i) % 4 == 1)
            in.held |= 1U << CONTROL_LEFT;
        if ((tick + i * 7) % 20 < 4)
            in.held |= 1U << CONTROL_FIRE;
        in.weapon_presses = (tick + i * 50) % 150 == 0 ? 1 : 0;
    }
    frame.commands = tick == 300 ? COMMAND_PAUSE : tick == 303 ? COMMAND_RESUME : 0;
    return frame;
}

// Moves its particle as a move does, and pushes it aside every fifth time,
// counting the times in a field no snapshot keeps: restored, it counts
// from nothing again, as a change that forgot part of itself would.
class TForgetfulMove final : public TChangeMove {
public:
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override
    {
        TChangeMove::Apply(receiver, sender, time_diff);
        if (++applied % 5 == 0)
            receiver->pos.x += 1.0;
    }
    bool Local() const override { return false; }

private:
    std::int32_t applied = 0;
};

} // namespace

class SyncTestDepths : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SyncTestDepths, AGamePlayedAgainAtEveryTickEndsAsPlayedStraight)
{
    const std::int32_t depth = GetParam();
    TGame straight(7), rolled(7);
    straight.Start(BuiltInSetup(7));
    TSyncTest sync(rolled, depth);
    sync.Start(BuiltInSetup(7));
    for (std::int32_t t = 0; t < kTicks; ++t) {
        const std::vector<TGameEvent> events = straight.Step(FrameAt(t));
        EXPECT_EQ(sync.Step(FrameAt(t)), events) << "tick " << t + 1;
        ASSERT_EQ(sync.Hash(), straight.Hash()) << "tick " << t + 1;
    }
    EXPECT_FALSE(sync.Failure());
    // Every tick is played again depth times, but the first few, which
    // have fewer ticks before them.
    EXPECT_EQ(sync.Replayed(), std::int64_t{depth} * kTicks - std::int64_t{depth} * (depth - 1) / 2);
}

INSTANTIATE_TEST_SUITE_P(Depths, SyncTestDepths, ::testing::Values(1, 3, 7, 20));

TEST(SyncTest, AStateTheSnapshotLeavesOutIsFoundWithItsPart)
{
    TGame game(7);
    TSyncTest sync(game, 3);
    sync.Start(BuiltInSetup(7));
    game.State().obstacles->AddRule(std::make_unique<TRule>(nullptr, nullptr, std::make_unique<TForgetfulMove>()));
    for (std::int32_t t = 0; t < 40 && !sync.Failure(); ++t)
        sync.Step(FrameAt(t));
    ASSERT_TRUE(sync.Failure());
    EXPECT_EQ(sync.Failure()->what.rfind("the state hash's part ", 0), 0u) << sync.Failure()->what;
    EXPECT_GT(sync.Failure()->tick, 0);
    EXPECT_LE(sync.Failure()->tick, 40);
}

TEST(SyncTest, AGameChangedBetweenTicksIsNotRolledBackPastTheChange)
{
    TGame game(7);
    TSyncTest sync(game, 5);
    sync.Start(BuiltInSetup(7));
    for (std::int32_t t = 0; t < 10; ++t)
        sync.Step(FrameAt(t));
    // As the soak moves a player by hand between two ticks.
    game.State().Player(0)->pos.x += 3.0;
    for (std::int32_t t = 10; t < 20; ++t)
        sync.Step(FrameAt(t));
    EXPECT_FALSE(sync.Failure()) << sync.Failure()->what;
}
