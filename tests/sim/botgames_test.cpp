// Whole games of computer players: one seed plays one series of games, and
// a computer player does nothing a person's keys could not do.

#include "bots/computerplayers.h"
#include "engine/zozoviriroduva.h"
#include "game/statehash.h"
#include "input/actions.h"
#include "options/options.h"
#include "shell/gamesession.h"
#include "shell/gametick.h"
#include "shell/world.h"
#include "sim/botgames.h"
#include "sim/frames.h"
#include "sim/scratchfolder.h"
#include "sim/simhost.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using THolds = std::array<std::array<bool, ACTION_COUNT>, 4>;

// A game of seed 3 for 600 ticks. With bots, the actions they hold are
// recorded tick by tick; without, the recorded holds are pressed and let go
// of by hand, as a pad would. Returns the end state's hash.
std::uint64_t PlayGame(std::vector<THolds>& holds, bool bots_play)
{
    const TScratchFolder folder(ShippedDataDir());
    TGameSession session(3);
    LoadGameData();
    TSimHost host;
    TFrames frames(false);
    TComputerPlayers bots;
    if (bots_play)
        bots.Seat({TBotLevel::HARD, TBotLevel::NORMAL, TBotLevel::EASY, TBotLevel::NORMAL}, GameSeed());
    StartGame();
    for (std::size_t t = 0; t < 600 && !END_GAME; ++t) {
        if (bots_play) {
            bots.Play();
            THolds& now = holds.emplace_back();
            for (std::int32_t i = 0; i < 4; ++i)
                for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
                    now[i][a] = ActionHeld(i, static_cast<TControlSlot>(a));
        } else if (t < holds.size()) {
            for (std::int32_t i = 0; i < 4; ++i)
                for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
                    const auto action = static_cast<TControlSlot>(a);
                    if (holds[t][i][a])
                        PressAction(i, action, TInputSource::PAD);
                    else
                        ReleaseAction(i, action, TInputSource::PAD);
                }
        }
        ClockTick();
        ClockTick();
        GameTick(host);
        if (t % 3 == 2)
            frames.Draw();
    }
    return StateHash();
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

TEST(BotGamesTest, AComputerPlayerActsOnlyThroughItsSeatsActions)
{
    std::vector<THolds> holds;
    const std::uint64_t with_bots = PlayGame(holds, true);
    ASSERT_GT(holds.size(), 100u);
    // The same presses, made by hand, play the very same game.
    EXPECT_EQ(HashText(PlayGame(holds, false)), HashText(with_bots));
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
