/*
 * Checks how a TSettings goes to settings.ini and comes back, for files that are missing, saved,
 * written by hand, damaged or impossible to replace. SaveSettings returns its error text, empty on
 * success, while LoadSettings returns the settings and puts its complaint in a string. A load that
 * finds damage uses defaults for the bad parts, copies the file's bytes to settings.ini.bak and
 * then mends settings.ini. The tests block the names settings.ini.bak and settings.ini.new to make
 * one of those steps fail.
 */
#include "app/desktop/settings.h"
#include "support/tempdir.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr TPadInput kB = {TPadInput::BUTTON, SDL_CONTROLLER_BUTTON_B};
constexpr TPadInput kX = {TPadInput::BUTTON, SDL_CONTROLLER_BUTTON_X};
constexpr TPadInput kStickUp = {TPadInput::AXIS_MINUS, SDL_CONTROLLER_AXIS_LEFTY};

// Compares field by field, so a failure shows which setting differs. A field added to TSettings
// goes unchecked until it has a line here.
void ExpectSame(const TSettings& got, const TSettings& want)
{
    EXPECT_EQ(got.pause_on_focus_loss, want.pause_on_focus_loss);
    EXPECT_EQ(got.disc_numbers, want.disc_numbers);
    EXPECT_EQ(got.pads.bindings, want.pads.bindings);
    EXPECT_EQ(got.pads.guid, want.pads.guid);
    EXPECT_EQ(got.pads.name, want.pads.name);
    EXPECT_EQ(got.seats, want.seats);
    EXPECT_EQ(got.first_to, want.first_to);
    EXPECT_EQ(got.net_port, want.net_port);
    EXPECT_EQ(got.net_address, want.net_address);
    EXPECT_EQ(got.net_join_port, want.net_join_port);
    EXPECT_EQ(got.net_players, want.net_players);
    EXPECT_EQ(got.net_input_delay, want.net_input_delay);
    EXPECT_EQ(got.net_lockstep, want.net_lockstep);
    EXPECT_EQ(got.net_rendezvous, want.net_rendezvous);
    EXPECT_EQ(got.language, want.language);
}

using SettingsTest = TempDirTest;

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsWithoutAWord)
{
    std::string error;
    ExpectSame(LoadSettings(&error), TSettings{});
    EXPECT_EQ(error, "");
    // Loading must not write the defaults out: the folder is as empty as before.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SettingsTest, WhatIsSavedLoadsAgain)
{
    // A setting that the save leaves out loads as its default, so a value here proves something
    // only if it differs from that default. Keep to this when adding one.
    TSettings saved;
    saved.pause_on_focus_loss = false;
    saved.disc_numbers = true;
    saved.pads.bindings[0][CONTROL_FIRE] = {kB, kStickUp};
    // An empty list is a binding too. It has to come back empty and not be taken for a setting
    // that is missing.
    saved.pads.bindings[3][CONTROL_WEAPON] = {};
    saved.pads.guid[1] = "030000005e0400008e02000014010000";
    // Quotes, the comma, equals sign, semicolon and brackets could all be read as part of the
    // file's syntax, and the last two bytes are one UTF-8 letter. The name must come back byte for
    // byte.
    saved.pads.name[1] = "Pad \"two\", =; [the blue one] \xC3\xA9";
    saved.seats = {std::nullopt, TBotLevel::EASY, TBotLevel::NORMAL, TBotLevel::HARD};
    saved.first_to = 5;
    saved.net_port = 5000;
    saved.net_address = "friend.example.org";
    saved.net_join_port = 5001;
    saved.net_players = 2;
    saved.net_input_delay = 0;  // not automatic, as none would be
    saved.net_lockstep = true;
    saved.net_rendezvous = "rendezvous.example.org:40100";
    saved.language = "pt_BR";
    ASSERT_EQ(SaveSettings(saved), "");
    std::string error;
    ExpectSame(LoadSettings(&error), saved);
    EXPECT_EQ(error, "");
    // No temporary file stays behind, and a file that loads without complaint gets no backup.
    EXPECT_EQ(Entries(), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsTest, AHandWrittenFileReads)
{
    // The backslash before the line break carries the value on to the next line, so fire is b and
    // x. Sections count players from 1 and bindings from 0: player2Pad fills bindings[1].
    WriteFile("settings.ini", "[game]\r\npauseOnFocusLoss = false\r\ndiscNumbers = true\r\n"
                              "[player2Pad] ; the blue one\r\n"
                              "# fires with B or X\r\n"
                              "fire = b,\\\r\n    x\r\nturnLeft = lefty-\r\n");
    std::string error;
    TSettings want;
    want.pause_on_focus_loss = false;
    want.disc_numbers = true;
    want.pads.bindings[1][CONTROL_FIRE] = {kB, kX};
    want.pads.bindings[1][CONTROL_LEFT] = {kStickUp};
    ExpectSame(LoadSettings(&error), want);
    EXPECT_EQ(error, "");
    // The input delay is automatic unless a number of ticks is written.
    WriteFile("settings.ini", "[network]\ninputDelay=automatic\nlockstep=false\n");
    // Both lines spell out default values, so the result equals a fresh TSettings.
    ExpectSame(LoadSettings(&error), TSettings{});
    WriteFile("settings.ini", "[network]\ninputDelay=3\n");
    want = TSettings{};
    want.net_input_delay = 3;
    ExpectSame(LoadSettings(&error), want);
    EXPECT_EQ(error, "");
}

// Each file holds one good setting, player 2 firing with B, before the
// damage. Once told, the damage is mended: the next load is quiet and keeps
// the backup.
TEST_F(SettingsTest, ADamagedFileIsReportedOnceKeptAndItsBadPartsTakeTheirDefaults)
{
    const std::string good = "[player2Pad]\nfire=b\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {good + "[player1Pad]\nfire=x,rightsh", "player1Pad/fire \"x,rightsh\" is not a list of pad inputs"},
        {good + "[game]\npauseOnFocusLoss=ture\n", "game/pauseOnFocusLoss \"ture\" is not true or false"},
        {good + "[game]\npauseOnFocusLoss false\n", "line 4 \"pauseOnFocusLoss false\" is not a setting"},
        {good + "[player1Pad]\nguid=not a guid\n", "player1Pad/guid \"not a guid\" is not a pad's GUID"},
        {good + "[player3]\nplayedBy=expert\n", "player3/playedBy \"expert\" is not keys, easy, normal or hard"},
        {good + "[game]\nfirstTo=100\n", "game/firstTo \"100\" is not a number of wins from 0 to 99"},
        {good + "[network]\nhostPort=70000\n", "network/hostPort \"70000\" is not a port from 1 to 65535"},
        {good + "[network]\nplayers=5\n", "network/players \"5\" is not a number of players from 0 to 4"},
        {good + "[network]\ninputDelay=4\n",
         "network/inputDelay \"4\" is not automatic or a number of ticks from 0 to 3"},
        {good + "[network]\nlockstep=maybe\n", "network/lockstep \"maybe\" is not true or false"},
        {good + "[network]\nrendezvous=rendezvous.example.org\n",
         "network/rendezvous \"rendezvous.example.org\" is not nothing or a rendezvous' HOST:PORT"},
        {good + "[game]\nlanguage=klingon\n", "game/language \"klingon\" is not nothing or a language's code"},
        {good + "[play", "line 3 \"[play\" is not a setting"},
        {good + std::string(6, '\0'), "line 3 \"??????\" is not a setting"},
    };
    TSettings want;
    want.pads.bindings[1][CONTROL_FIRE] = {kB};
    for (const auto& [bytes, problem] : cases) {
        SCOPED_TRACE(problem);
        // Without this, the backup read below could be the one from the case before.
        std::filesystem::remove("settings.ini.bak");
        WriteFile("settings.ini", bytes);
        std::string error;
        ExpectSame(LoadSettings(&error), want);
        EXPECT_EQ(error, "settings.ini is damaged: " + problem +
                             ". Defaults are used for what could not be read; the file was kept as "
                             "settings.ini.bak.");
        EXPECT_EQ(ReadFile("settings.ini.bak"), bytes);
        // Emptied so that the check after the second load sees only what that load reports.
        error.clear();
        ExpectSame(LoadSettings(&error), want);
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadFile("settings.ini.bak"), bytes);
    }
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeKeptIsLeftAsItIs)
{
    const std::string damaged = "[game]\npauseOnFocusLoss=ture\n";
    WriteFile("settings.ini", damaged);
    // A folder with something in it holds the backup's name, and a file can be neither copied nor
    // renamed over that.
    std::filesystem::create_directories("settings.ini.bak/in the way");
    std::string error;
    LoadSettings(&error);
    EXPECT_NE(error.find("the file could not be kept as settings.ini.bak"), std::string::npos) << error;
    // With no backup made, this is the only copy of what was written, so the load must not mend
    // it.
    EXPECT_EQ(ReadFile("settings.ini"), damaged);
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeMendedSaysSo)
{
    WriteFile("settings.ini", "[game]\npauseOnFocusLoss=ture\n");
    // Here the backup succeeds and the writing after it fails, so the message has to carry both
    // results, in that order.
    std::filesystem::create_directories("settings.ini.new/in the way");
    std::string error;
    LoadSettings(&error);
    EXPECT_NE(error.find("kept as settings.ini.bak. settings.ini could not be written"), std::string::npos) << error;
}

TEST_F(SettingsTest, TheSaveAfterADamagedLoadMendsTheFile)
{
    // The comma at the end makes fire no list, while pauseOnFocusLoss is read. What is loaded, and
    // then saved, is a mix of the file and the defaults.
    const std::string damaged = "[game]\npauseOnFocusLoss=false\n[player1Pad]\nfire=x,\n";
    WriteFile("settings.ini", damaged);
    std::string error;
    const TSettings loaded = LoadSettings(&error);
    ASSERT_NE(error, "");
    ASSERT_EQ(SaveSettings(loaded), "");
    error.clear();
    ExpectSame(LoadSettings(&error), loaded);
    EXPECT_EQ(error, "");
    // Neither the save nor the second load may replace the backup, which still holds the bytes
    // from before the mending.
    EXPECT_EQ(ReadFile("settings.ini.bak"), damaged);
}

TEST_F(SettingsTest, AFailedSaveLeavesThePreviousFileWhole)
{
    const std::string previous = "[game]\npauseOnFocusLoss=false\n";
    WriteFile("settings.ini", previous);
    // Blocking settings.ini.new makes the save fail before it has touched settings.ini.
    std::filesystem::create_directories("settings.ini.new/in the way");
    const std::string error = SaveSettings(TSettings{});
    EXPECT_NE(error.find("settings.ini could not be written"), std::string::npos) << error;
    EXPECT_EQ(ReadFile("settings.ini"), previous);
}

} // namespace

// The language is read before any window, quietly: a damaged file is the
// whole load's to report.
TEST_F(SettingsTest, TheLanguageReadsAloneAndQuietly)
{
    // An unknown code gives the same empty answer as a file without the setting.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[game]\nlanguage=de\n", "de"},
        {"[game]\nlanguage=klingon\n", ""},
        {"[game]\nfirstTo=3\n", ""},
    };
    for (const auto& [bytes, language] : cases) {
        SCOPED_TRACE(bytes);
        WriteFile("settings.ini", bytes);
        EXPECT_EQ(LoadLanguageSetting(), language);
        // Mending the unknown language here would leave LoadSettings nothing to report.
        EXPECT_EQ(ReadFile("settings.ini"), bytes);
    }
    std::filesystem::remove("settings.ini");
    EXPECT_EQ(LoadLanguageSetting(), "");
}
