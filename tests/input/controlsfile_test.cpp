/*
 * Checks how key bindings travel between memory and controls.txt, how gaps in them are filled or
 * reported, and how key codes are named. Reading and saving take no path, so each file test first
 * puts its own controls.txt in place. A file holds a block for each of four players: five key
 * lines in action order, then a remark line. Reading trouble comes back as text beside whatever
 * was read, while a save with gaps is refused.
 */
#include "formats/controlsfile.h"

#include "formats/textfile.h"
#include "formats/keynames.h"
#include "support/fileerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class ControlsFileTest : public TempDirTest {
protected:
    // The whole file, which must read.
    static TControls Whole()
    {
        TControlsReading r = ReadControlsFile();
        // An EXPECT, since an ASSERT cannot stand in a function that returns a value; after a
        // failed read the test goes on with what was read.
        EXPECT_EQ(r.error, "");
        return r.controls;
    }
};

} // namespace

// The code and the shipped file state the same defaults, remarks included, so a change to one must
// be made to the other.
TEST_F(ControlsFileTest, TheDefaultsAreTheShippedFile)
{
    CopyShippedFiles();
    const TControls shipped = Whole();
    const TControls defaults = DefaultControls();
    EXPECT_EQ(shipped.keys, defaults.keys);
    EXPECT_EQ(shipped.remarks, defaults.remarks);
}

TEST_F(ControlsFileTest, SavingKeepsEachRemarkLineAndNamesEachKey)
{
    // Every block has the same codes, 65 to 69. The words after 66 are there to be lost: the save
    // writes the key's name and action in their place. The remark ends in two spaces to show that
    // only the line end is cut off.
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "65\r\n66 my own words\r\n67\r\n68\r\n69\r\nremark of block " + std::to_string(i) + "  \r\n";
    WriteFile("controls.txt", text);
    TControls c = Whole();
    c.keys[2][CONTROL_FIRE] = 101;
    SaveControls(c);

    const TControls back = Whole();
    EXPECT_EQ(back.keys, c.keys);
    EXPECT_EQ(back.remarks[3], "remark of block 3  ");
    const std::string saved = ReadFile("controls.txt");
    EXPECT_EQ(saved.substr(0, 40), "65   A      accelerate\r\n66   B      turn");
    EXPECT_NE(saved.find("101  Num 5  fire\r\n"), std::string::npos);
    EXPECT_EQ(Entries(), (std::set<std::string>{"controls.txt"}));  // no temporary file left
}

TEST_F(ControlsFileTest, AFileCutShortGivesEveryKeyBeforeTheCutAndWhatStoppedIt)
{
    const TControls defaults = DefaultControls();
    WriteFile("controls.txt", "87\n65\n68\n83\n81\nmine\n84\n70\n");
    const TControlsReading cut = ReadControlsFile();
    EXPECT_EQ(cut.error, "controls.txt, line 9: the file ends before player 2's \"Turn right\" key");
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < ACTION_COUNT; ++a)  // the first seven keys, the shipped ones
            EXPECT_EQ(cut.controls.keys[i][a], i * ACTION_COUNT + a < 7 ? defaults.keys[i][a] : NO_KEY) << i << a;
    EXPECT_EQ(cut.controls.remarks[0], "mine");
    EXPECT_EQ(cut.controls.remarks[1], defaults.remarks[1]);  // not reached

    std::filesystem::remove("controls.txt");
    const TControlsReading none = ReadControlsFile();
    EXPECT_EQ(none.error, "controls.txt: the file cannot be opened (No such file or directory)");
    EXPECT_EQ(none.controls.keys, TKeyBindings{});
    EXPECT_EQ(none.controls.remarks, defaults.remarks);
}

TEST(ControlsDefaults, EachActionWithoutAKeyTakesItsDefaultUnlessAnotherActionHasIt)
{
    const TKeyBindings defaults = DefaultControls().keys;
    TKeyBindings keys{};
    keys[0] = defaults[1];          // player 1 plays with player 2's keys
    keys[2][CONTROL_FIRE] = 90;     // Z
    // Player 1 now has all of player 2's defaults, so player 2 stays without keys; player 3 gets
    // four defaults around Z, and player 4 all five. The mask marks only the slots filled here.
    const TActionMask filled = FillFromDefaults(keys);
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < ACTION_COUNT; ++a) {
            const bool given = i == 0 || (i == 2 && a == CONTROL_FIRE);
            const std::int32_t expected = i == 0 ? defaults[1][a] : i == 1 ? NO_KEY : given ? 90 : defaults[i][a];
            EXPECT_EQ(keys[i][a], expected) << i << a;
            EXPECT_EQ(filled[i][a], !given && i != 1) << i << a;
        }
}

TEST_F(ControlsFileTest, SaveRefusesAnActionWithoutAKeyAndNamesEveryOne)
{
    CopyShippedFiles();
    const std::string before = ReadFile("controls.txt");
    const struct {
        std::vector<std::pair<int, TControlSlot>> unbound;
        std::string message;
    } cases[] = {
        {{}, ""},
        {{{1, CONTROL_FIRE}}, "Player 2's \"Fire\" has no key. Click its cell and press a key."},
        {{{1, CONTROL_FIRE}, {3, CONTROL_LEFT}},
         "These actions have no key: Player 2's \"Fire\"; Player 4's \"Turn left\". Click each cell and press a key."},
        {{{0, CONTROL_ACCELERATE}, {0, CONTROL_RIGHT}, {0, CONTROL_WEAPON}, {3, CONTROL_FIRE}},
         "These actions have no key: Player 1's \"Accelerate\", \"Turn right\" and \"Change weapon\"; Player 4's "
         "\"Fire\". Click each cell and press a key."},
    };
    for (const auto& c : cases) {
        TControls controls = DefaultControls();
        for (const auto& [player, action] : c.unbound)
            controls.keys[player][action] = NO_KEY;
        EXPECT_EQ(UnboundActions(controls.keys), c.message);
        if (c.message.empty())
            continue;
        // The refusal must come before the file is touched, so its old content is still there
        // afterwards.
        EXPECT_EQ(FileErrorOf([&] { SaveControls(controls); }), "controls.txt was not saved: " + c.message);
        EXPECT_EQ(ReadFile("controls.txt"), before);
    }
}

TEST(KeyNames, KeysAreShownByName)
{
    // A name does not make a key usable: Escape has one but cannot be bound.
    struct Case {
        std::int32_t code;
        const char* name;
        bool usable;
    } cases[] = {{87, "W", true},      {48, "0", true},        {37, "Left", true},  {13, "Enter", true},
                 {101, "Num 5", true}, {112, "F1", true},      {123, "F12", true},  {32, "Space", true},
                 {186, ";", true},     {27, "Escape", false},  {0, "", false},      {255, "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyName(c.code), c.name) << c.code;
        EXPECT_EQ(UsableKey(c.code), c.usable) << c.code;
    }
    EXPECT_EQ(KeyLabel(255), "[255]");
    EXPECT_EQ(KeyLabel(NO_KEY), "?");
}
