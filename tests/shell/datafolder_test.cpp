/*
 * Checks how the game picks the folder it plays in, using throwaway install trees inside a
 * temporary folder. PlayerFolder turns the two environment values into a path, and EnterDataFolder
 * looks for shipped files beside the bin folder, makes and seeds the player's folder, and enters
 * it. The result carries the folder in use and a problem text, empty when all went well. The
 * working directory belongs to the whole process, so the tests compare it with that folder after
 * each kind of start. Most trees come from Install, which has to run before Start.
 */
#include "app/desktop/datafolder.h"

#include "game/gametick.h"
#include "app/desktop/endmessage.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PlayerFolderCase {
    // Null stands for a variable that is not set, as getenv reports it.
    const char* xdg_data_home;
    const char* home;
    const char* expected;
};

class PlayerFolderTest : public ::testing::TestWithParam<PlayerFolderCase> {};

TEST_P(PlayerFolderTest, FollowsXdgDataHomeOnlyWhenAbsolute)
{
    const PlayerFolderCase& c = GetParam();
    EXPECT_EQ(PlayerFolder(c.xdg_data_home, c.home), fs::path(c.expected));
}

// An empty or relative first value falls back to .local/share under the home folder. An absolute
// one is enough without a home. When neither is absolute the result is an empty path, never one
// relative to the working directory.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlayerFolderTest,
    ::testing::Values(PlayerFolderCase{nullptr, "/home/ann", "/home/ann/.local/share/zozoviriroduva"},
                      PlayerFolderCase{"", "/home/ann", "/home/ann/.local/share/zozoviriroduva"},
                      PlayerFolderCase{"data/here", "/home/ann", "/home/ann/.local/share/zozoviriroduva"},
                      PlayerFolderCase{"/srv/ann/data", "/home/ann", "/srv/ann/data/zozoviriroduva"},
                      PlayerFolderCase{"/srv/ann/data", nullptr, "/srv/ann/data/zozoviriroduva"},
                      PlayerFolderCase{nullptr, nullptr, ""},
                      PlayerFolderCase{"", "", ""},
                      PlayerFolderCase{nullptr, "home/ann", ""}));

// An unpacked install in the test's folder: root/usr/bin beside
// root/usr/share/zozoviriroduva, which holds the given shipped files.
class DataFolderTest : public TempDirTest {
protected:
    fs::path Bin() const { return folder / "root" / "usr" / "bin"; }
    fs::path Share() const { return folder / "root" / "usr" / "share" / "zozoviriroduva"; }
    // Two levels deep and not made by the fixture, so a start has to create the parents too.
    fs::path Xdg() const { return folder / "xdg" / "data"; }
    fs::path Player() const { return Xdg() / "zozoviriroduva"; }

    void Install(const std::vector<std::string>& names)
    {
        // create_directories accepts folders that exist already, but copy_file throws if the
        // target file does, so a name can be installed only once in a test.
        fs::create_directories(Bin());
        fs::create_directories(Share());
        for (const std::string& name : names)
            fs::copy_file(ShippedDataFolder() / name, Share() / name);
    }
    // The home folder given does not exist, so a start that wrongly preferred it would show. The
    // temporary path behind c_str() lives until the call returns.
    TDataFolder Start() { return EnterDataFolder(Bin(), Xdg().c_str(), "/nonexistent-home"); }
};

TEST_F(DataFolderTest, InstalledDefaultsNeedAShippedFileBesideTheBinFolder)
{
    fs::create_directories(Bin());
    EXPECT_EQ(InstalledDefaults(Bin()), fs::path());
    fs::create_directories(Share());
    // The share folder alone is not enough; one shipped file in it is what marks an install.
    EXPECT_EQ(InstalledDefaults(Bin()), fs::path());
    WriteFile((Share() / "options.txt").string(), "Zoe\n");
    EXPECT_EQ(InstalledDefaults(Bin()), Share());
    EXPECT_EQ(InstalledDefaults(fs::path()), fs::path());
}

TEST_F(DataFolderTest, TheEndOfAGamePointsToTheReadmeOfTheInstallOrOfTheSourceTree)
{
    // An install: the package's documents beside its shipped files.
    Install({"options.txt"});
    EXPECT_EQ(ReadmeLocation(Bin()), folder / "root" / "usr" / "share" / "doc" / "zozoviriroduva" / "README.md");
    // A build tree two folders below its sources, and one without sources
    // above it.
    const fs::path source = folder / "src";
    fs::create_directories(source / "build" / "release");
    WriteFile((source / "README.md").string(), "# The game\n");
    // A README.md alone does not mark a source tree. Once CMakeLists.txt stands beside it, the
    // search finds both from one and from two folders below, and anywhere else the installed path
    // is the answer.
    EXPECT_EQ(ReadmeLocation(source / "build" / "release"), fs::path(INSTALLED_README));
    WriteFile((source / "CMakeLists.txt").string(), "project(x)\n");
    EXPECT_EQ(ReadmeLocation(source / "build" / "release"), source / "README.md");
    EXPECT_EQ(ReadmeLocation(source / "build"), source / "README.md");
    EXPECT_EQ(ReadmeLocation(folder / "elsewhere"), fs::path(INSTALLED_README));
}

TEST_F(DataFolderTest, FromABuildTreeTheGameStaysInTheWorkingDirectory)
{
    fs::create_directories(Bin());
    const TDataFolder data = Start();
    EXPECT_EQ(data.folder, folder);
    EXPECT_EQ(data.problem, "");
    EXPECT_EQ(fs::current_path(), folder);
    // Without shipped files to seed from, not even the parent of the player's folder may appear.
    EXPECT_FALSE(fs::exists(Xdg()));
}

TEST_F(DataFolderTest, FirstStartMakesAndSeedsThePlayersFolderAndEntersIt)
{
    Install({SHIPPED_FILES.begin(), SHIPPED_FILES.end()});
    const TDataFolder data = Start();
    EXPECT_EQ(data.problem, "");
    EXPECT_EQ(data.folder, Player());
    EXPECT_EQ(fs::current_path(), Player());
    for (const char* name : SHIPPED_FILES)
        EXPECT_EQ(ReadFile((Player() / name).string()), ReadFile((Share() / name).string())) << name;
}

TEST_F(DataFolderTest, ThePlayersFilesAreNeverReplacedAndAMissingOneComesBack)
{
    Install({SHIPPED_FILES.begin(), SHIPPED_FILES.end()});
    ASSERT_EQ(Start().problem, "");
    WriteFile((Player() / "options.txt").string(), "changed by the player\n");
    // An empty file still counts as the player's own and must not be filled again.
    WriteFile((Player() / "weapons.txt").string(), "");
    // A link to a file the player has not made yet stays a link to nothing.
    fs::remove(Player() / "controls.txt");
    // exists() follows links and reports false for this one, so a seeding that relied on it would
    // write through the link and create elsewhere.txt.
    fs::create_symlink(folder / "elsewhere.txt", Player() / "controls.txt");
    // An upgrade brings new shipped files.
    WriteFile((Share() / "options.txt").string(), "upgraded\n");
    WriteFile((Share() / "weapons.txt").string(), "upgraded\n");

    EXPECT_EQ(Start().problem, "");
    EXPECT_EQ(ReadFile((Player() / "options.txt").string()), "changed by the player\n");
    EXPECT_EQ(ReadFile((Player() / "weapons.txt").string()), "");
    EXPECT_TRUE(fs::is_symlink(Player() / "controls.txt"));
    EXPECT_FALSE(fs::exists(folder / "elsewhere.txt"));

    // Only a file that is gone is copied again, and it comes from the upgraded install, not from
    // the first one.
    fs::remove(Player() / "options.txt");
    EXPECT_EQ(Start().problem, "");
    EXPECT_EQ(ReadFile((Player() / "options.txt").string()), "upgraded\n");
}

struct SeedCase {
    const char* name;
    const char* broken;        // the shipped file that is missing or unreadable
    bool unreadable;           // a folder where the file should be
    // A file missing from the install is skipped and counts as 0; one that is there but cannot be
    // copied counts as 1.
    std::size_t failures;
};

class SeedTest : public DataFolderTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedTest, ABadShippedFileDoesNotKeepTheOthersBack)
{
    const SeedCase& c = GetParam();
    std::vector<std::string> good;
    for (const char* name : SHIPPED_FILES)
        if (std::string(name) != c.broken)
            good.push_back(name);
    Install(good);
    // A folder by that name exists but cannot be copied as a file, whatever rights the test runs
    // with.
    if (c.unreadable)
        fs::create_directory(Share() / c.broken);

    const TDataFolder data = Start();
    EXPECT_EQ(data.folder, Player());
    EXPECT_EQ(fs::current_path(), Player());
    for (const std::string& name : good)
        EXPECT_EQ(ReadFile((Player() / name).string()), ReadFile((Share() / name).string())) << name;
    EXPECT_FALSE(fs::exists(Player() / c.broken));
    // A second seeding finds the good files in place, so only the broken one can still fail, and
    // it must fail again.
    EXPECT_EQ(SeedFolder(Share(), Player()).size(), c.failures);
    if (c.failures == 0)
        EXPECT_EQ(data.problem, "");
    else
        EXPECT_NE(data.problem.find((Share() / c.broken).string()), std::string::npos) << data.problem;
}

// The last argument names each test after its row; such names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SeedTest,
                         ::testing::Values(SeedCase{"MissingWeapons", "weapons.txt", false, 0},
                                           SeedCase{"MissingOptions", "options.txt", false, 0},
                                           SeedCase{"UnreadableControls", "controls.txt", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedAndTheGameStaysPut)
{
    Install({SHIPPED_FILES.begin(), SHIPPED_FILES.end()});
    // A file where the folder should go: even root cannot make it.
    fs::create_directories(Xdg().parent_path());
    // A plain file now stands at the path that should be the parent of the player's folder.
    WriteFile(Xdg().string(), "in the way");

    const TDataFolder data = Start();
    EXPECT_EQ(data.folder, folder);
    EXPECT_EQ(fs::current_path(), folder);
    // The message has to name both the folder that could not be made and the one the game uses
    // instead.
    EXPECT_NE(data.problem.find(Player().string()), std::string::npos) << data.problem;
    EXPECT_NE(data.problem.find(folder.string()), std::string::npos) << data.problem;
}

TEST_F(DataFolderTest, NoHomeAtAllIsReportedAndTheGameStaysPut)
{
    Install({SHIPPED_FILES.begin(), SHIPPED_FILES.end()});
    // Neither value gives an absolute path, so there is no folder to make although the install
    // itself is complete.
    const TDataFolder data = EnterDataFolder(Bin(), nullptr, "");
    EXPECT_EQ(data.folder, folder);
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_NE(data.problem, "");
}

} // namespace
