// Whole games of computer players: one seed plays one series of games, and
// a computer player does nothing a person's keys could not do.

#include "playing/computerplayers.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/gametick.h"
#include "game/world.h"
#include "game/statehash.h"
#include "playing/inputcollector.h"
#include "formats/options.h"
#include "playing/localgame.h"
#include "app/sim/botgames.h"
#include "app/sim/frames.h"
#include "app/sim/asan.h"
#include "app/sim/scratchfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// A game of seed 3 for 600 ticks, drawn every draw_every ticks. With bots,
// the frames they make are recorded tick by tick; without, the recorded
// frames are stepped as they are, as a replay would. Returns the end
// state's hash.
std::uint64_t PlayGame(std::vector<TInputFrame>& frames, bool bots_play, std::int32_t draw_every)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(3);
    TPlayerOptions options;
    LoadOptions(options);
    TInputCollector input;
    TFrames pictures(false);
    TComputerPlayers bots;
    if (bots_play)
        bots.Seat(game.State(), {TBotLevel::HARD, TBotLevel::NORMAL, TBotLevel::EASY, TBotLevel::NORMAL}, 3);
    StartLocalGame(game, 3, options);
    for (std::size_t t = 0; t < 600 && !game.State().over; ++t) {
        if (bots_play) {
            input.Hold(bots.Play(game.State()), TInputSource::COMPUTER);
            frames.push_back(input.TakeFrame());
        }
        if (t >= frames.size())
            break;
        game.Step(frames[t]);
        if (t % draw_every == 0)
            pictures.Draw(game.State());
    }
    return StateHash(game.State());
}

TBotGamesConfig Games(std::uint64_t seed)
{
    TBotGamesConfig config;
    config.seats = {TBotLevel::NORMAL, TBotLevel::EASY, std::nullopt, TBotLevel::HARD};
    config.games = 3;
    config.seed = seed;
    return config;
}

} // namespace

TEST(BotGamesTest, AComputerPlayerActsOnlyThroughItsSeatsFramesAndDrawingChangesNothing)
{
    std::vector<TInputFrame> frames;
    const std::uint64_t with_bots = PlayGame(frames, true, 3);
    ASSERT_GT(frames.size(), 100u);
    // The same frames, stepped without the bots and drawn at other rates,
    // play the very same game.
    for (const std::int32_t draw_every : {1, 2, 4, 1000})
        EXPECT_EQ(HashText(PlayGame(frames, false, draw_every)), HashText(with_bots)) << draw_every;
}

TEST(BotGamesTest, OneSeedPlaysTheSameGames)
{
    const TBotGamesReport first = RunBotGames(Games(11));
    const TBotGamesReport again = RunBotGames(Games(11));
    const TBotGamesReport other = RunBotGames(Games(12));
    EXPECT_EQ(first.game_s, again.game_s);
    EXPECT_EQ(first.wins_by_seat, again.wins_by_seat);
    EXPECT_EQ(HashText(first.state_hash), HashText(again.state_hash));
    EXPECT_NE(first.game_s, other.game_s);
    EXPECT_NE(first.state_hash, other.state_hash);
    EXPECT_EQ(first.games, 3);
    EXPECT_EQ(first.wins_by_seat[2], 0);  // the idle seat
}

TEST(BotGamesTest, ATickLimitEndsTheRunInTheGameThenRunning)
{
    TBotGamesConfig config = Games(11);
    config.max_ticks = 150;
    const TBotGamesReport capped = RunBotGames(config);
    EXPECT_EQ(capped.games, 1);
    EXPECT_EQ(capped.unfinished, 1);
    ASSERT_EQ(capped.game_s.size(), 1u);
    EXPECT_EQ(capped.game_s[0], 1.5);  // 150 ticks of 10 ms
    // The hash folds every tick's state: one more tick gives another.
    config.max_ticks = 151;
    EXPECT_NE(RunBotGames(config).state_hash, capped.state_hash);
}

TEST(BotGamesTest, ReadsTheSeats)
{
    EXPECT_EQ(ParseBotSeats("bots normal idle idle idle"),
              (TSeats{TBotLevel::NORMAL, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(ParseBotSeats("bots Hard hard easy EASY"),
              (TSeats{TBotLevel::HARD, TBotLevel::HARD, TBotLevel::EASY, TBotLevel::EASY}));
    for (const char* bad : {"bots", "bots normal idle idle", "bots normal idle idle idle idle", "bots best idle idle idle"})
        EXPECT_FALSE(ParseBotSeats(bad)) << bad;
    EXPECT_EQ(BotScenarioName(*ParseBotSeats("bots hard idle easy normal")), "bots hard idle easy normal");
}

// The levels' balance on one seed, in few games (scripts/botbalance plays the
// whole matrix): the stronger level wins most of the games the two decide,
// and a disc that plays no part is hunted down rather than left to win.
TEST(BotGamesTest, TheStrongerLevelWinsAndASittingDiscIsNotLeftAlone)
{
#if ZOZO_ASAN
    // Ninety whole games take minutes under the sanitizer, and the balance
    // is the optimized build's to show; the games' memory is checked by the
    // other bot games.
    GTEST_SKIP() << "plays in the optimized build";
#endif
    struct Duel {
        TSeats seats;
        std::int32_t strong, weak;
    };
    const Duel duels[] = {
        {{TBotLevel::HARD, TBotLevel::NORMAL, std::nullopt, std::nullopt}, 0, 1},
        {{TBotLevel::NORMAL, TBotLevel::EASY, std::nullopt, std::nullopt}, 0, 1},
    };
    for (const Duel& d : duels) {
        TBotGamesConfig config;
        config.seats = d.seats;
        config.games = 30;
        config.seed = 3;
        const TBotGamesReport r = RunBotGames(config);
        const std::int32_t strong = r.wins_by_seat[d.strong], weak = r.wins_by_seat[d.weak];
        EXPECT_GE(100 * strong, 65 * (strong + weak)) << BotScenarioName(d.seats) << ": " << strong << " to " << weak;
    }
    TBotGamesConfig crowd;
    crowd.seats = {std::nullopt, TBotLevel::HARD, TBotLevel::NORMAL, TBotLevel::EASY};
    crowd.games = 30;
    crowd.seed = 3;
    const TBotGamesReport r = RunBotGames(crowd);
    EXPECT_EQ(r.wins_by_seat[0], 0);
    EXPECT_EQ(r.wins_by_seat[1] + r.wins_by_seat[2] + r.wins_by_seat[3] + r.nobody_won + r.unfinished, 30);
}
