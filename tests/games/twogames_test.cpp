// Two games in one process share nothing: stepped alone, tick by tick in
// turn, or on two threads at once, also splitting their sweeps on one pool,
// each reaches the same state. The ThreadSanitizer build runs this too.

#include "support/builtinsetup.h"
#include "core/sweep.h"
#include "core/threads.h"
#include "core/workpool.h"
#include "game/weapon.h"
#include "game/game.h"
#include "game/gamesetup.h"
#include "game/gamestate.h"
#include "game/statehash.h"
#include "formats/options.h"
#include "playing/localgame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kTicks = 600;

// A game as a replay starts it: no file is read.
// Every seat steers, fires and changes weapon in a pattern of its own, so
// that bullets, explosions, wells and obstacles come and go.
TInputFrame FrameAt(std::int32_t tick)
{
    TInputFrame frame;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i) {
        TPlayerInput& in = frame.players[static_cast<std::size_t>(i)];
        const std::int32_t phase = (tick / 20 + i * 3) % 8;
        if (phase % 2 == 0)
            in.held |= 1U << CONTROL_ACCELERATE;
        if (phase == 1 || phase == 5)
            in.held |= 1U << CONTROL_LEFT;
        if (phase == 3)
            in.held |= 1U << CONTROL_RIGHT;
        if ((tick + i * 11) % 30 < 4)
            in.held |= 1U << CONTROL_FIRE;
        in.weapon_presses = (tick + i * 40) % 160 == 0 ? 1 : 0;
    }
    return frame;
}

// Plays a started game on to kTicks, or to its end; its hash.
std::uint64_t PlayOn(TGame& game, std::int32_t from)
{
    for (std::int32_t t = from; t < kTicks && game.Phase() == TGamePhase::RUNNING; ++t)
        game.Step(FrameAt(t));
    return game.Hash();
}

// Starts both and plays them on to kTicks at once, each on a thread of its
// own; their hashes.
std::pair<std::uint64_t, std::uint64_t> PlayOnTwoThreads(TGame& ruby, TGame& jade)
{
    ruby.Start(BuiltInSetup(ruby.State().context.seed));
    jade.Start(BuiltInSetup(jade.State().context.seed));
    std::uint64_t ruby_hash = 0, jade_hash = 0;
    {
        std::jthread a([&] { ruby_hash = PlayOn(ruby, 0); });
        std::jthread b([&] { jade_hash = PlayOn(jade, 0); });
    }
    return {ruby_hash, jade_hash};
}

struct TPinned {
    std::uint64_t seed;
    std::uint64_t hash;  // after kTicks, or at the game's end
};
// Pinned: a change here is a change of the game's rules.
constexpr TPinned kRuby{2024, 0x592f68053055356dULL};
constexpr TPinned kJade{77, 0x556f03a2156a10e6ULL};

TEST(TwoGamesTest, EachAloneReachesItsPinnedHash)
{
    for (const TPinned& pinned : {kRuby, kJade}) {
        TGame game(pinned.seed);
        game.Start(BuiltInSetup(pinned.seed));
        EXPECT_EQ(HashText(PlayOn(game, 0)), HashText(pinned.hash)) << "seed " << pinned.seed;
    }
}

TEST(TwoGamesTest, InterleavedTickByTickEachReachesItsOwn)
{
    TGame ruby(kRuby.seed), jade(kJade.seed);
    ruby.Start(BuiltInSetup(kRuby.seed));
    jade.Start(BuiltInSetup(kJade.seed));
    for (std::int32_t t = 0; t < kTicks; ++t) {
        if (ruby.Phase() == TGamePhase::RUNNING)
            ruby.Step(FrameAt(t));
        if (jade.Phase() == TGamePhase::RUNNING)
            jade.Step(FrameAt(t));
    }
    EXPECT_EQ(HashText(ruby.Hash()), HashText(kRuby.hash));
    EXPECT_EQ(HashText(jade.Hash()), HashText(kJade.hash));
    EXPECT_NE(ruby.State().context.clock, 42);
}

TEST(TwoGamesTest, OnTwoThreadsAtOnceEachReachesItsOwn)
{
    TGame ruby(kRuby.seed), jade(kJade.seed);
    const auto [ruby_hash, jade_hash] = PlayOnTwoThreads(ruby, jade);
    EXPECT_EQ(HashText(ruby_hash), HashText(kRuby.hash));
    EXPECT_EQ(HashText(jade_hash), HashText(kJade.hash));
}

TEST(TwoGamesTest, OnTwoThreadsSharingOnePoolEachReachesItsOwn)
{
    // Every sweep free to split, one game where its timing finds the split
    // faster, the other always: whichever claims the pool splits, the
    // other sweeps alone meanwhile.
    const std::unique_ptr<TWorkPool> pool = MakeSweepPool(3);
    TGame ruby(kRuby.seed), jade(kJade.seed);
    for (TGame* game : {&ruby, &jade}) {
        TSweepSettings& sweeps = game->State().context.sweeps;
        sweeps.pool = pool.get();
        sweeps.split_slots = SWEEP_LANES;
    }
    ruby.State().context.sweeps.splitting = TSplitting::ADAPTIVE;
    jade.State().context.sweeps.splitting = TSplitting::ALWAYS;
    const auto [ruby_hash, jade_hash] = PlayOnTwoThreads(ruby, jade);
    EXPECT_EQ(HashText(ruby_hash), HashText(kRuby.hash));
    EXPECT_EQ(HashText(jade_hash), HashText(kJade.hash));
    EXPECT_GT(pool->JobsShared(), 0u);
}

} // namespace
