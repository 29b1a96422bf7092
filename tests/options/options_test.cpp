/*
 * Runs LoadOptions and SaveOptions against real files named options.txt and checks the records,
 * the exact bytes, the error text and what else is left in the folder. A fixture holds one set of
 * four players, which the tests fill, save, wipe and load, or compare with the defaults after a
 * load that fails. One sample is written down twice, as records and as file text, so that reading
 * and writing are each checked against fixed data and not only against each other. Failures are
 * provoked with cut or malformed text, folders and links in the file's place, and a file size
 * limit.
 */
#include "formats/options.h"

#include "formats/textfile.h"
#include "support/fileerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Stands outside the unnamed namespace because the comparison of two vectors looks it up from
// inside the standard library, by the namespace of its argument.
static bool operator==(const TPlayerData& a, const TPlayerData& b)
{
    return std::tie(a.name, a.acceleration, a.turn_rate, a.color) == std::tie(b.name, b.acceleration, b.turn_rate, b.color);
}

// GoogleTest finds this by its name and argument type, and prints the records with it when an
// expectation fails.
static void PrintTo(const TPlayerData& p, std::ostream* os)
{
    *os << "{\"" << p.name << "\", " << p.acceleration << ", " << p.turn_rate << ", " << p.color << '}';
}

namespace {

const std::vector<TPlayerData> EMPTY(4);

// The players as the game ships them.
std::vector<TPlayerData> Defaults(int from = 0)
{
    // The index counts from 0 but the messages count players from 1: Defaults(1) gives players 2
    // to 4.
    std::vector<TPlayerData> out;
    for (int i = from; i < 4; ++i)
        out.push_back(DefaultPlayerData(i));
    return out;
}

// Takes the first list by value, so the constants passed in stay unchanged.
std::vector<TPlayerData> Then(std::vector<TPlayerData> first, const std::vector<TPlayerData>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Holds the awkward values: spaces around a name, letters outside ASCII, an empty name, and both
// ends of the 32-bit range.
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
    std::vector<TPlayerData> Records() const { return {options.begin(), options.end()}; }
    // Copies without a bounds check: pass at most four records. With fewer, the later players keep
    // what they had.
    void SetRecords(const std::vector<TPlayerData>& records) { std::copy(records.begin(), records.end(), options.begin()); }

    TPlayerOptions options{};  // empty
    // Wrapped as callables for FileErrorOf, which runs them and gives back the error's message, or
    // an empty string if there was none.
    const std::function<void()> Load = [this] { LoadOptions(options); };
    const std::function<void()> Save = [this] { SaveOptions(options); };
};

} // namespace

TEST_F(OptionsTest, SavesSixteenCrLfLinesInPlainDecimals)
{
    SetRecords(SAMPLE);
    SaveOptions(options);
    EXPECT_EQ(ReadFile("options.txt"), SAMPLE_FILE);
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, ReadsBackWhatItSaved)
{
    SetRecords(SAMPLE);
    SaveOptions(options);
    // Wiped first, or a load that did nothing would pass.
    SetRecords(EMPTY);
    LoadOptions(options);
    EXPECT_EQ(Records(), SAMPLE);
}

TEST_F(OptionsTest, ReadsNamesLiterallyAndNumbersByTheReadingRules)
{
    // A blank line before a number is skipped, but where a name is due it is an empty name, as for
    // player 3. Words after a number are ignored, a lone CR ends a line, and the last line needs
    // no line end.
    WriteFile("options.txt", "  Pilot One \n   42   and more words\n\n\t5\n255\r"
                             "Second\r\n-1\r\n0\r\n0\r\n\r\n1\n2\n3\nFour\n4\n5\n6");
    LoadOptions(options);
    EXPECT_EQ(Records(), (std::vector<TPlayerData>{{"  Pilot One ", 42, 5, 255}, {"Second", -1, 0, 0},
                                                   {"", 1, 2, 3}, {"Four", 4, 5, 6}}));
}

TEST_F(OptionsTest, ANameInWindows1252IsReadAndSavedAsUtf8)
{
    // The bytes EB and 80 are not valid UTF-8 here, while player 2's name further down is, so one
    // file mixes both encodings.
    WriteFile("options.txt", "Zo\xEB \x80\r\n500\r\n5\r\n255\r\n" + SAMPLE_FILE.substr(SAMPLE_FILE.find("  ")));
    LoadOptions(options);
    EXPECT_EQ(options[0].name, "Zo\xC3\xAB \xE2\x82\xAC");  // "Zoë €"
    EXPECT_EQ(options[1].name, SAMPLE[1].name);             // UTF-8 stays as it is
    SaveOptions(options);
    // Ten bytes: "Zo", two for ë, a space, three for €, and CR LF.
    EXPECT_EQ(ReadFile("options.txt").substr(0, 10), "Zo\xC3\xAB \xE2\x82\xAC\r\n");
}

TEST_F(OptionsTest, AFileCutShortNamesThePlayerAndTheRestTakeTheDefaults)
{
    const struct {
        std::string contents;
        std::string message;
        std::vector<TPlayerData> records;
    } cases[] = {
        {"", "options.txt, line 1: player 1's options are incomplete: the file ends before the name. "
             "Players 1 to 4 take the default options.",
         Defaults()},
        {"Pilot One\n500\n5\n255\n",
         "options.txt, line 5: player 2's options are incomplete: the file ends before the name. "
         "Players 2 to 4 take the default options.",
         Then({{"Pilot One", 500, 5, 255}}, Defaults(1))},
        {SAMPLE_FILE.substr(0, SAMPLE_FILE.find("16711680\r\n") + 10),
         "options.txt, line 9: player 3's options are incomplete: the file ends before the name. "
         "Players 3 and 4 take the default options.",
         Then({SAMPLE[0], SAMPLE[1]}, Defaults(2))},
        {SAMPLE_FILE.substr(0, SAMPLE_FILE.rfind("3\r\n")),
         "options.txt, line 16: player 4's options are incomplete: the file ends before the colour. "
         "Player 4 takes the default options.",
         Then({SAMPLE[0], SAMPLE[1], SAMPLE[2]}, Defaults(3))},
        {"Pilot One\n500\n\n\n",
         "options.txt, line 5: player 1's options are incomplete: the file ends before \"Handling\". "
         "Players 1 to 4 take the default options.",
         Defaults()},
    };
    for (const auto& c : cases) {
        WriteFile("options.txt", c.contents);
        EXPECT_EQ(FileErrorOf(Load), c.message + " Your file was kept as \"options.txt.bak\".");
        EXPECT_EQ(Records(), c.records) << c.message;
        // The cases share one folder, so from the second on this also shows that an older backup
        // is replaced.
        EXPECT_EQ(ReadFile("options.txt.bak"), c.contents);
    }
}

TEST_F(OptionsTest, AMissingFileIsAFirstStartWithTheDefaultsAndNoWord)
{
    EXPECT_EQ(FileErrorOf(Load), "");
    EXPECT_EQ(Records(), Defaults());
    // The load does not write the defaults out.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(OptionsTest, ALinkToAMissingFileIsReportedAndKept)
{
    // Opening a dangling link fails with the same error as a missing file, yet it must not pass
    // for a first start.
    std::filesystem::create_symlink("elsewhere/options.txt", "options.txt");
    EXPECT_EQ(FileErrorOf(Load), "options.txt: the file cannot be opened (No such file or directory). "
                                         "Players 1 to 4 take the default options.");
    EXPECT_EQ(Records(), Defaults());
    EXPECT_TRUE(std::filesystem::is_symlink("options.txt"));
}

TEST_F(OptionsTest, TheDefaultsAreTheShippedFile)
{
    // Ties DefaultPlayerData to the shipped options file: change one and the other must follow.
    CopyShippedFiles();
    LoadOptions(options);
    EXPECT_EQ(Records(), Defaults());
}

TEST_F(OptionsTest, AFolderInPlaceOfTheFileIsAnErrorWithoutBackup)
{
    std::filesystem::create_directory("options.txt");
    const std::string message = "options.txt: the file cannot be opened (Is a directory). "
                                "Players 1 to 4 take the default options.";
    EXPECT_EQ(FileErrorOf(Load), message);
    // The second load gets the same message only if the first left the folder in its place.
    EXPECT_EQ(FileErrorOf(Load), message);
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}

TEST_F(OptionsTest, AFileThatFailsToLoadIsKeptAsBackup)
{
    // The bad number is the third line of player 4, 12 + 3 = 15, and is too large for 32 bits.
    const std::string bad = SAMPLE_FILE.substr(0, SAMPLE_FILE.find("Four")) + "Four\r\n500\r\n99999999999\r\n255\r\n";
    WriteFile("options.txt", bad);
    EXPECT_EQ(FileErrorOf(Load), "options.txt, line 15: \"99999999999\" is out of range. "
                                         "Player 4 takes the default options. "
                                         "Your file was kept as \"options.txt.bak\".");
    EXPECT_EQ(ReadFile("options.txt.bak"), bad);
    EXPECT_EQ(Records(), Then({SAMPLE[0], SAMPLE[1], SAMPLE[2]}, Defaults(3)));

    // The save that follows at teardown no longer costs the player the file.
    SaveOptions(options);
    EXPECT_EQ(ReadFile("options.txt.bak"), bad);
}

TEST_F(OptionsTest, ABackupThatCannotBeMadeIsReported)
{
    WriteFile("options.txt", "Pilot\nfast\n");
    // A folder with something in it cannot be replaced by a file, so the backup fails.
    std::filesystem::create_directories("options.txt.bak/inside");
    const std::string message = FileErrorOf(Load);
    // A result of 0 from rfind at position 0 means "starts with". The system's reason in the
    // brackets is left open.
    EXPECT_EQ(message.rfind("options.txt, line 2: \"fast\" is not a number. Players 1 to 4 take the default options. "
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
    EXPECT_EQ(FileErrorOf(Save), "options.txt: the file cannot be written (Is a directory)");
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
    // Twenty bytes are fewer than the 34 of the new name alone. Only the soft limit is lowered, so
    // it can be raised again without privileges.
    small.rlim_cur = 20;
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead. So it is set before the limit and restored after it.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = FileErrorOf(Save);
    // The limit holds for the whole process, so it is lifted before the expectations, whose output
    // may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(message, "options.txt: the file cannot be written (File too large)");
    // Holds only if the save writes elsewhere and replaces the file once the writing is done.
    EXPECT_EQ(ReadFile("options.txt"), SAMPLE_FILE);
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}
