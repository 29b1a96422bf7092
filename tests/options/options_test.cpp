#include "options/options.h"

#include "files/textfile.h"
#include "shell/gamesession.h"
#include "support/fileerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

static bool operator==(const TPlayerData& a, const TPlayerData& b)
{
    return std::tie(a.name, a.strength, a.agility, a.color) == std::tie(b.name, b.strength, b.agility, b.color);
}

static void PrintTo(const TPlayerData& p, std::ostream* os)
{
    *os << "{\"" << p.name << "\", " << p.strength << ", " << p.agility << ", " << p.color << '}';
}

namespace {

std::vector<TPlayerData> Records()
{
    std::vector<TPlayerData> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(*OPT_PLAYER[i]);
    return out;
}

void SetRecords(const std::vector<TPlayerData>& records)
{
    for (int i = 0; i < 4; ++i)
        *OPT_PLAYER[i] = records[i];
}

const std::vector<TPlayerData> EMPTY(4);

const std::vector<TPlayerData> SAMPLE = {
    {"Pilot One", 500, 5, 255},
    {"  Ďurčová  ", -5, 0, 16711680},
    {"", 2147483647, -2147483648, 65280},
    {"Four", 1, 2, 3},
};

const std::string SAMPLE_FILE = "Pilot One\r\n500\r\n5\r\n255\r\n"
                                "  Ďurčová  \r\n-5\r\n0\r\n16711680\r\n"
                                "\r\n2147483647\r\n-2147483648\r\n65280\r\n"
                                "Four\r\n1\r\n2\r\n3\r\n";

class OptionsTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        session.emplace(1);
    }
    void TearDown() override
    {
        session.reset();
        TempDirTest::TearDown();
    }

    std::optional<TGameSession> session;
};

} // namespace

TEST_F(OptionsTest, SavesSixteenCrLfLinesInPlainDecimals)
{
    SetRecords(SAMPLE);
    SaveGameData();
    EXPECT_EQ(ReadFile("options.txt"), SAMPLE_FILE);
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, ReadsBackWhatItSaved)
{
    SetRecords(SAMPLE);
    SaveGameData();
    SetRecords(EMPTY);
    LoadGameData();
    EXPECT_EQ(Records(), SAMPLE);
}

TEST_F(OptionsTest, ReadsNamesLiterallyAndNumbersByTheReadingRules)
{
    WriteFile("options.txt", "  Pilot One \n   42   and more words\n\n\t5\n255\r"
                             "Second\r\n-1\r\n");
    LoadGameData();
    EXPECT_EQ(Records(), (std::vector<TPlayerData>{{"  Pilot One ", 42, 5, 255}, {"Second", -1, 0, 0}, {}, {}}));
}

TEST_F(OptionsTest, AShortFileLeavesTheOtherPlayersEmpty)
{
    WriteFile("options.txt", "Pilot One\n500\n5\n255\n");
    EXPECT_EQ(FileErrorOf(LoadGameData), "");
    EXPECT_EQ(Records(), (std::vector<TPlayerData>{{"Pilot One", 500, 5, 255}, {}, {}, {}}));
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, AMissingFileIsAnErrorWithoutBackup)
{
    EXPECT_EQ(FileErrorOf(LoadGameData), "options.txt: the file cannot be opened (No such file or directory)");
    EXPECT_EQ(Records(), EMPTY);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(OptionsTest, AFolderInPlaceOfTheFileIsAnErrorWithoutBackup)
{
    std::filesystem::create_directory("options.txt");
    EXPECT_EQ(FileErrorOf(LoadGameData), "options.txt: the file cannot be opened (Is a directory)");
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, AFileThatFailsToLoadIsKeptAsBackup)
{
    const std::string bad = "Pilot One\r\n500\r\n99999999999\r\n255\r\n";
    WriteFile("options.txt", bad);
    EXPECT_EQ(FileErrorOf(LoadGameData), "options.txt, line 3: \"99999999999\" is out of range. "
                                     "Your file was kept as \"options.txt.bak\".");
    EXPECT_EQ(ReadFile("options.txt.bak"), bad);
    EXPECT_EQ(Records(), (std::vector<TPlayerData>{{"Pilot One", 500, 0, 0}, {}, {}, {}}));

    // The save that follows at teardown no longer costs the player the file.
    SaveGameData();
    EXPECT_EQ(ReadFile("options.txt.bak"), bad);
}

TEST_F(OptionsTest, ABackupThatCannotBeMadeIsReported)
{
    WriteFile("options.txt", "Pilot\nfast\n");
    std::filesystem::create_directories("options.txt.bak/inside");
    const std::string message = FileErrorOf(LoadGameData);
    EXPECT_EQ(message.rfind("options.txt, line 2: \"fast\" is not a number. "
                            "Your file could not be kept as \"options.txt.bak\" (",
                            0),
              0u)
        << message;
    EXPECT_EQ(message.back(), '.') << message;
    EXPECT_TRUE(std::filesystem::is_directory("options.txt.bak/inside"));
}

TEST_F(OptionsTest, ASaveThatCannotReplaceTheFileLeavesItAndNoTemporaryFile)
{
    // A folder with something in it cannot be renamed over, not even by root.
    std::filesystem::create_directory("options.txt");
    WriteFile("options.txt/keep", "kept");
    SetRecords(SAMPLE);
    EXPECT_EQ(FileErrorOf(SaveGameData), "options.txt: the file cannot be written (Is a directory)");
    EXPECT_EQ(ReadFile("options.txt/keep"), "kept");
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, ASaveThatFailsWhileWritingLeavesTheOldFileWhole)
{
    WriteFile("options.txt", SAMPLE_FILE);
    SetRecords({{"A much longer name than any before", 1, 2, 3}, {}, {}, {}});

    // A file size limit stops the write half-way, for root as for anyone.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    small.rlim_cur = 20;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = FileErrorOf(SaveGameData);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(message, "options.txt: the file cannot be written (File too large)");
    EXPECT_EQ(ReadFile("options.txt"), SAMPLE_FILE);
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}
