// The simulator's --replay: one JSON line, and an exit status that tells a
// replay that plays as recorded from one that does not and from a file that
// cannot be played.

#include "formats/replayreader.h"
#include "formats/replaywriter.h"
#include "app/sim/replayrun.h"
#include "core/threads.h"
#include "app/sim/simulation.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads a stream from its start, wherever writing left the position, and leaves it open for the
// caller to close.
std::string Text(std::FILE* f)
{
    std::rewind(f);
    std::string s;
    // An int keeps the byte 0xFF apart from EOF, which a char could confuse.
    for (int c; (c = std::fgetc(f)) != EOF;)
        s += static_cast<char>(c);
    return s;
}

class ReplayRunTest : public TempDirTest {
protected:
    // A skirmish recorded by the simulator: its first game's file.
    std::filesystem::path Recorded()
    {
        TSimConfig config;
        config.ticks = 700;
        // An absolute path, because the simulation runs in a scratch folder of its own; once it is
        // back, the relative name below finds the same folder.
        config.record_dir = std::filesystem::current_path() / "recorded";
        RunSimulation(config);
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator("recorded"))
            files.push_back(e.path());
        // One file means the 700 ticks stayed within one game, which the tick counts below rely
        // on.
        EXPECT_EQ(files.size(), 1u);
        return files.at(0);
    }

    void Write(const char* name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    // Runs --replay on file: the status, with what it printed.
    int Run(const std::filesystem::path& file)
    {
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        const int status = RunReplayFile(file, DefaultThreadCount(), o, e);
        out = Text(o);
        err = Text(e);
        std::fclose(o);
        std::fclose(e);
        return status;
    }

    std::string out, err;
};

} // namespace

TEST_F(ReplayRunTest, TellsAWholeReplayFromADifferingOneACutOneAndNone)
{
    const std::filesystem::path file = Recorded();
    EXPECT_EQ(Run(file), 0) << err;
    EXPECT_NE(out.find("\"ticks\": 700, "), std::string::npos) << out;
    // One hash for every 100 ticks: 700 / 100 = 7.
    EXPECT_NE(out.find("\"hashes_checked\": 7, \"hashes_matched\": true, \"cut\": false}"), std::string::npos) << out;

    TReplay replay = ReadReplayFile(file);
    // The exclusive or changes the key's bit whether it was held or not. Frame 250 lies between
    // the hashes of ticks 200 and 300, so the difference shows at 300 and the replay stops there.
    replay.frames[250].players[2].held ^= 1U << CONTROL_LEFT;
    Write("differs.replay", EncodeReplay(replay));
    EXPECT_EQ(Run("differs.replay"), 1);
    EXPECT_NE(out.find("\"ticks\": 300, "), std::string::npos) << out;
    EXPECT_NE(out.find("\"hashes_matched\": false"), std::string::npos) << out;
    EXPECT_NE(err.find("differs.replay: the game no longer plays as recorded: the state differs at tick 300"),
              std::string::npos)
        << err;

    replay = ReadReplayFile(file);
    // A recording broken off midway: no end, 450 frames, and the four hashes due by then, at ticks
    // 100 to 400. They all match, yet the status is 1 because the game's end is absent.
    replay.end.reset();
    replay.frames.resize(450);
    replay.hashes.resize(4);
    Write("cut.replay", EncodeReplay(replay));
    EXPECT_EQ(Run("cut.replay"), 1);
    EXPECT_NE(out.find("\"ticks\": 450, "), std::string::npos) << out;
    EXPECT_NE(out.find("\"hashes_matched\": true, \"cut\": true"), std::string::npos) << out;
    EXPECT_NE(err.find("cut.replay: the file ends after tick 450, before the game's end"), std::string::npos) << err;

    replay = ReadReplayFile(file);
    // Another version alone is no failure: the game still plays as recorded, so the status stays 0
    // and only a note is printed.
    replay.header.game_version = "0.0.9";
    Write("older.replay", EncodeReplay(replay));
    EXPECT_EQ(Run("older.replay"), 0);
    EXPECT_NE(err.find("recorded by version 0.0.9 of the game"), std::string::npos) << err;

    Write("junk.replay", {'Z', 'Z', 'R', 'P', 1, 0, 1, 2, 3});
    EXPECT_EQ(Run("junk.replay"), 2);
    // A file that cannot be played prints no JSON line, only the message.
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("junk.replay: it is damaged"), std::string::npos) << err;
    // Shares status 2 with a damaged file; the message tells them apart.
    EXPECT_EQ(Run("missing.replay"), 2);
    EXPECT_NE(err.find("missing.replay: the file cannot be opened"), std::string::npos) << err;
}
