// Recording games as the loop plays them, playing them back to the same
// bits, and the folder that keeps the player's newest ones.

#include "playing/computerplayers.h"
#include "game/match.h"
#include "game/statehash.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"
#include "formats/replayfolder.h"
#include "playing/replayplayer.h"
#include "formats/replayreader.h"
#include "playing/replaywatch.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ReplayTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        loop.reset();
        loop.emplace(*session, host, input, &bots);
        bots.Seat(Game(), {TBotLevel::NORMAL, TBotLevel::HARD, TBotLevel::EASY, std::nullopt}, kSeed);
        loop->Record(&recorder);
    }
    void TearDown() override
    {
        loop.reset();
        WorldTest::TearDown();
    }

    // Plays until the game ends or ticks have passed.
    void Play(std::int32_t ticks)
    {
        for (std::int32_t t = 0; t < ticks && !Game().over; ++t)
            Tick();
    }

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> out;
        for (const TReplayFile& f : ListReplays("replays"))
            out.push_back(f.path);
        return out;
    }

    TComputerPlayers bots;
    TReplayRecorder recorder{"replays"};
};

} // namespace

TEST_F(ReplayTest, ARecordedGamePlaysAgainToTheSameBitsWithItsHeader)
{
    Game().match.first_to = 5;
    Game().match.wins = {1, 2, 0, 0};
    StartGame();
    Play(4000);  // computer players end a game well within this
    ASSERT_TRUE(Game().over);
    ASSERT_EQ(Files().size(), 1u);
    const TReplay replay = ReadReplayFile(Files()[0]);
    ASSERT_TRUE(replay.end);
    EXPECT_EQ(replay.cut, "");
    EXPECT_GE(replay.end->winner, 0);
    EXPECT_EQ(replay.header.game_version, GameVersion());
    EXPECT_EQ(replay.header.setup.seed, kSeed);
    EXPECT_EQ(replay.header.setup.players[2].name, loop->Options()[2].name);
    EXPECT_EQ(replay.header.match_first_to, 5);
    EXPECT_EQ(replay.header.match_wins, (std::array<std::int32_t, 4>{1, 2, 0, 0}));
    EXPECT_EQ(replay.header.seats,
              (std::array<TSeatPlayer, 4>{TSeatPlayer::NORMAL, TSeatPlayer::HARD, TSeatPlayer::EASY, TSeatPlayer::PERSON}));
    const auto live_wins = Game().match.wins;

    // The player's options change meanwhile: the replay keeps its own.
    loop->Options()[2].name = "Someone else";
    loop->Options()[2].turn_rate = 1;
    std::filesystem::remove("options.txt");
    {
        TReplayPlayer player(*session, replay);
        EXPECT_EQ(Game().Player(2)->name, replay.header.setup.players[2].name);
        while (player.Step()) {
        }
        EXPECT_EQ(player.Tick(), replay.end->ticks);
        EXPECT_FALSE(player.Mismatch());
        EXPECT_EQ(player.HashesChecked(), replay.end->ticks / REPLAY_HASH_EVERY + (replay.end->ticks % 100 != 0));
        EXPECT_EQ(StateHash(Game()), replay.end->state_hash);
        EXPECT_EQ(Game().match.wins[replay.end->winner], replay.header.match_wins[replay.end->winner] + 1);
    }
    // Watching changed nothing of the player's: the match, the options file.
    EXPECT_EQ(Game().match.wins, live_wins);
    EXPECT_FALSE(std::filesystem::exists("options.txt"));
    EXPECT_EQ(session->Phase(), TGamePhase::IDLE);
}

TEST_F(ReplayTest, WatchedToItsEndAGameLogsAsPlayedButAnnouncesNoWinner)
{
    StartGame();
    Play(4000);
    ASSERT_TRUE(Game().over);
    const TReplay replay = ReadReplayFile(Files()[0]);
    RecordingHost watch_host;
    TReplayWatch watch(*session, watch_host, replay);
    for (std::int32_t i = 0; i < 6; ++i)
        watch.Faster();  // 16x
    while (!watch.AtEnd())
        watch.Advance(50.0);
    EXPECT_EQ(watch.Tick(), replay.Ticks());
    EXPECT_EQ(session->Phase(), TGamePhase::OVER);
    EXPECT_FALSE(watch_host.log.empty() && watch_host.clears == 0);  // explosions and obstacles, as in the game
    EXPECT_TRUE(watch_host.popups.empty());  // the bar says who won
}

TEST_F(ReplayTest, AStoppedGameAndTheEventsItLeavesForTheNextAreRecorded)
{
    StartGame();
    Play(130);
    // The fourth seat's fire held: its bullets are in flight at Stop, and
    // leave their events to the next game's first tick.
    input.Press(3, CONTROL_FIRE, TInputSource::PAD);
    Play(20);
    loop->Stop();
    ASSERT_GT(Game().bullet_events.Size(), 0);
    loop->Start(99);
    Play(250);
    loop->Stop();
    const std::vector<fs::path> files = Files();
    ASSERT_EQ(files.size(), 2u);
    const TReplay second = ReadReplayFile(files[0]);
    const TReplay first = ReadReplayFile(files[1]);
    ASSERT_TRUE(first.end && second.end);
    EXPECT_EQ(first.end->winner, WINNER_STOPPED);
    EXPECT_EQ(first.end->ticks, 150);
    EXPECT_EQ(second.header.setup.seed, 99u);
    EXPECT_FALSE(second.header.setup.pending_events.empty());
    for (const TReplay* r : {&first, &second}) {
        TReplayPlayer player(*session, *r);
        while (player.Step()) {
        }
        EXPECT_EQ(player.Tick(), r->end->ticks);
        EXPECT_FALSE(player.Mismatch()) << "at tick " << *player.Mismatch();
        EXPECT_EQ(StateHash(Game()), r->end->state_hash);
    }
}

TEST_F(ReplayTest, AGameThatPlaysDifferentlyStopsAtTheFirstHashThatDiffers)
{
    StartGame();
    Play(450);
    loop->Stop();
    TReplay replay = ReadReplayFile(Files()[0]);
    ASSERT_EQ(replay.hashes.size(), 4u);
    // One changed frame after tick 230: the hashes before it still hold.
    replay.frames[230].players[0].held ^= 1U << CONTROL_ACCELERATE;
    TReplayPlayer player(*session, replay);
    while (player.Step()) {
    }
    EXPECT_EQ(player.Mismatch(), 300);
    EXPECT_EQ(player.Tick(), 300);
    EXPECT_EQ(player.HashesChecked(), 3);
}

TEST_F(ReplayTest, WatchingStopsWhereTheStateFirstDiffersAndSaysSo)
{
    StartGame();
    Play(450);
    loop->Stop();
    TReplay replay = ReadReplayFile(Files()[0]);
    replay.frames[230].players[0].held ^= 1U << CONTROL_ACCELERATE;
    RecordingHost watch_host;
    TReplayWatch watch(*session, watch_host, replay);
    EXPECT_EQ(watch.End(), replay.Ticks());  // not known before it is played
    while (watch.IndexFor(1.0)) {
    }
    EXPECT_EQ(watch.End(), 300);
    ASSERT_EQ(watch.Notes().size(), 1u);
    EXPECT_EQ(watch.Notes()[0],
              "The game no longer plays as recorded: the replay stops at 0:03 (tick 300), where its state first differs.");
    watch.Seek(1000);
    EXPECT_EQ(watch.Tick(), 300);
    EXPECT_TRUE(watch.AtEnd());
    EXPECT_EQ(watch.Notes().size(), 1u);  // played again, said once
}

TEST_F(ReplayTest, AMoveAnywhereGivesTheStateOfPlayingStraightThere)
{
    StartGame();
    Play(1500);
    loop->Stop();
    const TReplay replay = ReadReplayFile(Files()[0]);
    std::vector<std::uint64_t> straight{};
    {
        TReplayPlayer player(*session, replay);
        straight.push_back(StateHash(Game()));
        while (player.Step())
            straight.push_back(StateHash(Game()));
    }
    ASSERT_EQ(straight.size(), static_cast<std::size_t>(replay.Ticks() + 1));

    RecordingHost watch_host;
    {
        // A move within reach of a state kept is made at once; one beyond
        // the index becomes the target: the watch stands where it is, and
        // the index's growth between frames takes it there, keeping states
        // and saying how far it has come.
        TReplayWatch ahead(*session, watch_host, replay);
        EXPECT_EQ(ahead.IndexSize(), 1);
        ahead.Seek(250);
        EXPECT_FALSE(ahead.Seeking());
        EXPECT_EQ(StateHash(Game()), straight[250]);
        ahead.Seek(1400);
        EXPECT_TRUE(ahead.Seeking());
        ahead.Seek(10);  // in reach: at once, and the target is forgotten
        EXPECT_FALSE(ahead.Seeking());
        EXPECT_EQ(StateHash(Game()), straight[10]);
        ahead.Seek(250);
        ahead.Seek(1400);
        ahead.Move(-200);  // from the target
        EXPECT_TRUE(ahead.Seeking());
        EXPECT_EQ(ahead.Target(), 1200);
        EXPECT_EQ(ahead.Tick(), 250);
        EXPECT_EQ(StateHash(Game()), straight[250]);
        EXPECT_EQ(ahead.SeekProgress(), 0.0);
        ahead.Advance(1000.0);  // the watch does not play meanwhile
        EXPECT_EQ(ahead.Tick(), 250);
        double progress = 0.0;
        std::int32_t slices = 0;
        while (ahead.Seeking() && slices < 10000) {
            ahead.IndexFor(0.1);
            EXPECT_GE(ahead.SeekProgress(), progress);
            progress = ahead.SeekProgress();
            ++slices;
        }
        EXPECT_GT(slices, 2);
        EXPECT_FALSE(ahead.Seeking());
        EXPECT_EQ(ahead.Tick(), 1200);
        EXPECT_EQ(StateHash(Game()), straight[1200]);
        EXPECT_GE(ahead.IndexSize(), 1200 / TReplayWatch::INDEX_EVERY);
    }
    TReplayWatch watch(*session, watch_host, replay);
    EXPECT_EQ(watch.End(), replay.Ticks());
    EXPECT_FALSE(watch.Indexed());
    // The index grows in slices, and the watch stays where it stands.
    watch.Seek(5);
    std::int32_t slices = 0;
    while (watch.IndexFor(0.5))
        ++slices;
    EXPECT_GT(slices, 0);
    EXPECT_TRUE(watch.Indexed());
    EXPECT_EQ(watch.IndexSize(), replay.Ticks() / TReplayWatch::INDEX_EVERY + 1);
    EXPECT_EQ(watch.Tick(), 5);
    EXPECT_EQ(StateHash(Game()), straight[5]);
    // Back and forth, on and beside the kept states, and past the end.
    for (const std::int32_t tick : {1200, 17, 900, 899, 300, 301, 1499, 0, 1, replay.Ticks(), 5000}) {
        watch.Seek(tick);
        const std::int32_t at = std::min(tick, replay.Ticks());
        EXPECT_EQ(watch.Tick(), at);
        EXPECT_EQ(StateHash(Game()), straight[static_cast<std::size_t>(at)]) << "at tick " << tick;
    }
    watch.Seek(100);
    watch.Move(1);
    EXPECT_EQ(StateHash(Game()), straight[101]);
    watch.Move(-1);
    EXPECT_EQ(StateHash(Game()), straight[100]);
    // Played at 4x: 100 ms of real time are 40 ticks.
    watch.Faster();
    watch.Faster();
    EXPECT_EQ(watch.Speed(), 4.0);
    watch.Advance(100.0);
    EXPECT_EQ(watch.Tick(), 140);
    EXPECT_EQ(StateHash(Game()), straight[140]);
    watch.SetPaused(true);
    watch.Advance(100.0);
    EXPECT_EQ(watch.Tick(), 140);
}

TEST_F(ReplayTest, AGameThatCannotBeRecordedPlaysOnAndSaysSoOnce)
{
    std::ofstream("replays") << "a file where the folder should be\n";
    StartGame();
    Play(300);
    ASSERT_FALSE(Game().over);
    const auto said = std::count_if(host.log.begin(), host.log.end(),
                                    [](const std::string& line) { return line.starts_with("The game is not recorded: "); });
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(recorder.Recording());
}

TEST(ReplayFolderTest, OnlyTheNewestStayAndAKeptReplayIsNeverRemoved)
{
    const fs::path dir = fs::temp_directory_path() / ("zozo-replays-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto make = [&](const std::string& name, std::size_t bytes, int age_s) {
        const fs::path p = dir / name;
        std::ofstream(p) << std::string(bytes, 'x');
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age_s));
        return p;
    };
    for (int i = 0; i < 8; ++i)
        make("game-" + std::to_string(i) + REPLAY_EXTENSION, 100, 1000 - i);  // game-7 the newest
    const fs::path old_kept = KeepReplay(make(std::string("kept") + REPLAY_EXTENSION, 100, 5000));
    make("notes.txt", 100, 9000);

    // Five files at most: the three oldest go, the kept one and other files stay.
    EXPECT_EQ(PruneReplays(dir, {}, {5, 1 << 20}), 3);
    EXPECT_FALSE(fs::exists(dir / (std::string("game-2") + REPLAY_EXTENSION)));
    EXPECT_TRUE(fs::exists(dir / (std::string("game-3") + REPLAY_EXTENSION)));
    EXPECT_TRUE(fs::exists(old_kept));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    // 250 bytes at most: the two newest stay, and the file being written
    // (spared) too.
    const fs::path spare = dir / (std::string("game-3") + REPLAY_EXTENSION);
    EXPECT_EQ(PruneReplays(dir, spare, {200, 250}), 2);
    EXPECT_TRUE(fs::exists(spare));
    EXPECT_TRUE(fs::exists(dir / (std::string("game-7") + REPLAY_EXTENSION)));
    EXPECT_FALSE(fs::exists(dir / (std::string("game-5") + REPLAY_EXTENSION)));
    // Kept and given back.
    const std::vector<TReplayFile> list = ListReplays(dir);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].path.filename(), std::string("game-7") + REPLAY_EXTENSION);
    EXPECT_TRUE(list[3].kept);
    const fs::path back = KeepReplay(old_kept, false);
    EXPECT_EQ(back, dir / (std::string("kept") + REPLAY_EXTENSION));
    EXPECT_FALSE(ListReplays(dir)[3].kept);
    fs::remove_all(dir);
}
