// A short soak meets every rare thing, and at each one the game's own state
// shows that it kept its rules; and the soak's verdict fails it for a rare
// thing missed or a heap that grew.

#include "game/bulletinfo.h"
#include "core/particleworld.h"
#include "game/gametick.h"
#include "app/desktop/endmessage.h"
#include "game/gamestate.h"
#include "game/world.h"
#include "app/sim/soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::int32_t kCapacity = TBulletInfoStack::CAPACITY;

TSoakConfig ShortSoak()
{
    TSoakConfig c;
    c.seed = 7;
    c.ticks = 1500;
    c.crowd = 1000;
    c.crowd_ticks = 10;
    c.play_min = 20;
    c.play_max = 80;
    c.game_cap = 400;
    return c;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& line : lines)
        s += line + "\n";
    return s;
}

} // namespace

TEST(SoakTest, MeetsEveryRareThingAndTheGameKeepsItsRules)
{
    std::optional<std::int32_t> left_waiting;  // by the last teardown with bullets
    std::int32_t carried_into_next_game = 0;
    const TSoakReport r = RunSoak(ShortSoak(), [&](const TRareRecord& e, const TGameState& game) {
        switch (e.what) {
        case TRareThing::StartWhileRunning:
            // The dropped world's bullets posted nothing; a fresh world runs.
            EXPECT_GT(e.bullets, 0);
            EXPECT_EQ(game.bullet_events.Size(), e.waiting_before);
            ASSERT_TRUE(game.world);
            EXPECT_FALSE(game.over);
            EXPECT_EQ(game.world->GetParticleDelList().Size(), 15);
            break;
        case TRareThing::WinnerWithBullets:
            EXPECT_FALSE(e.survivor.empty());
            EXPECT_EQ(e.message, WinnerMessage(e.survivor));
            [[fallthrough]];
        case TRareThing::StopWithBullets:
            // Every bullet in flight posted its event; no world is left.
            EXPECT_GT(e.bullets, 0);
            EXPECT_EQ(game.bullet_events.Size(), std::min(kCapacity, e.waiting_before + e.bullets));
            EXPECT_FALSE(game.world);
            EXPECT_TRUE(game.over);
            left_waiting = game.bullet_events.Size();
            break;
        case TRareThing::AllDeadTogether:
            EXPECT_EQ(e.message, NobodyWonMessage());
            EXPECT_FALSE(game.world);
            EXPECT_TRUE(game.over);
            EXPECT_TRUE(
                std::all_of(game.dead.begin(), game.dead.begin() + 4, [](bool dead) { return dead; }));
            break;
        case TRareThing::EventStackFull:
            EXPECT_GT(e.waiting_before + e.bullets, kCapacity);
            EXPECT_EQ(game.bullet_events.Size(), kCapacity);
            break;
        case TRareThing::CarriedOver:
            // The next game's first tick carried out all that was waiting.
            EXPECT_EQ(e.carried, e.waiting_before);
            if (left_waiting) {
                EXPECT_EQ(e.waiting_before, *left_waiting);
                ++carried_into_next_game;
            }
            left_waiting.reset();
            break;
        }
    });
    EXPECT_EQ(r.violations, 0) << Joined(r.first_violations);
    EXPECT_GE(r.starts_while_running, 1);
    EXPECT_GE(r.stops_with_bullets, 1);
    EXPECT_GE(r.winners_with_bullets, 1);
    EXPECT_GE(r.all_dead_together, 1);
    EXPECT_GE(r.bis_full, 1);
    EXPECT_GT(r.events_released, 0);
    EXPECT_GE(carried_into_next_game, 1);
    EXPECT_GE(r.peak_particles, 1000);
    EXPECT_GE(r.crowd_ticks, 1);
    // Bounded by game time, which idle ticks do not advance.
    EXPECT_EQ(r.game_ms, 15000);
    EXPECT_GT(r.idle_ticks, 0);
    EXPECT_TRUE(SoakFailures(r).empty()) << Joined(SoakFailures(r));
}

TEST(SoakTest, VerdictFailsAMissedRareThingOrAGrowingHeap)
{
    TSoakReport r;
    r.starts_while_running = r.stops_with_bullets = r.winners_with_bullets = 1;
    r.all_dead_together = r.bis_full = r.crowd_ticks = 1;
    r.heap_after_first = 2000000;
    r.heap_after_last = 2200000;
    EXPECT_TRUE(SoakFailures(r).empty()) << Joined(SoakFailures(r));
    r.heap_after_last = 2200001;
    EXPECT_EQ(SoakFailures(r).size(), 1u);

    // A small heap may still grow by the slack.
    r.heap_after_first = 100000;
    r.heap_after_last = 100000 + kHeapSlackBytes;
    EXPECT_TRUE(SoakFailures(r).empty()) << Joined(SoakFailures(r));
    r.heap_after_last += 1;
    EXPECT_EQ(SoakFailures(r).size(), 1u);

    r.heap_after_last = 90000;
    r.all_dead_together = 0;
    ASSERT_EQ(SoakFailures(r).size(), 1u);
    EXPECT_NE(SoakFailures(r)[0].find("all four"), std::string::npos);

    r.all_dead_together = 1;
    r.violations = 2;
    EXPECT_EQ(SoakFailures(r).size(), 1u);

    r.violations = 0;
    r.heap_after_first = -1;
    EXPECT_EQ(SoakFailures(r).size(), 1u);
}
