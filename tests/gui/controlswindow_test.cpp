// The Controls window, driven headless over the real main window.

#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "app/desktop/controlswindow.h"
#include "formats/controlsfile.h"
#include "playing/keyboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <optional>

namespace {

class ControlsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because OpenWindow needs the main window in form.
        MainWindowTest::SetUp();
        OpenWindow();
    }
    void TearDown() override
    {
        // The window is the main window's child but lives inside the optional. If the main window
        // were destroyed first, Qt would delete the child with it, and the optional would destroy
        // it a second time.
        window.reset();
        MainWindowTest::TearDown();
    }

    // The Controls window over the main window, loaded and shown.
    void OpenWindow()
    {
        // emplace destroys a window still held, so the hooks must be set again on each new one.
        window.emplace(form.get(), nullptr);
        window->report = [this](const QString& text) { reports.push_back(text); };
        window->ask_swap = [this](const QString& text) {
            questions.push_back(text);
            return swap;
        };
        // The empty string means no error, as with ApplySettings; after this answer the window
        // closes on Save.
        window->on_saved = [this](const TSettings& s, const TKeyBindings& keys) {
            saved = s;
            saved_keys = keys;
            return QString();
        };
        // Settings and player options are passed in, but the keys come from controls.txt: tests
        // that rewrite the file and call Load again see its new content.
        window->Load(form->Settings(), form->Loop().Options());
        // A label's isVisible is false while its window is hidden, so the checks on the keys note
        // need the window shown.
        window->show();
    }

    // The Controls window's control of that name.
    template <class T>
    T* Control(const QString& name) const
    {
        return Named<T>(&*window, name);
    }
    // The action's cell in the player's row: "player 2 turn left".
    QPushButton* Cell(std::int32_t player, TControlSlot action) const
    {
        // Builds the cell's name from the action's name in lower case and the player counted from
        // 1: player 1 with CONTROL_LEFT gives "player 2 turn left".
        const QString what = QString::fromStdString(ActionName(action)).toLower();
        return Control<QPushButton>(QStringLiteral("player %1 %2").arg(player + 1).arg(what));
    }
    QString Key(std::int32_t player, TControlSlot action) const
    {
        // Only the first line of the cell's text is the key's name; a text without a line break
        // comes back whole.
        return Cell(player, action)->text().section(QLatin1Char('\n'), 0, 0);
    }
    void Click(std::int32_t player, TControlSlot action) { QTest::mouseClick(Cell(player, action), Qt::LeftButton); }

    std::optional<TControlsWindow> window;
    std::vector<QString> reports;
    std::vector<QString> questions;
    // The answer to the swap question. The hook reads it at each question, so a test can change it
    // while the window is open.
    bool swap = false;
    // Stays empty until on_saved runs, so an empty value shows that no save got through.
    std::optional<TSettings> saved;
    std::optional<TKeyBindings> saved_keys;  // what the game is to play with
    // The keys the main window's game plays with.
    std::int32_t GameKey(std::int32_t player, TControlSlot action) { return form->Input().Bindings()[player][action]; }
};

} // namespace

TEST_F(ControlsWindowTest, ShowsEveryPlayersKeysByName)
{
    EXPECT_EQ(window->windowTitle(), "Controls");
    EXPECT_EQ(Key(0, CONTROL_ACCELERATE), "W");
    EXPECT_EQ(Key(0, CONTROL_FIRE), "S");
    EXPECT_EQ(Key(3, CONTROL_LEFT), "Left");
    EXPECT_EQ(Key(3, CONTROL_WEAPON), "Enter");
    EXPECT_EQ(Control<QLabel>("player 1 pad")->text(), "No pad");
    EXPECT_EQ(Control<QLabel>("pause keys")->text(), "Pause: P or Pause");
    EXPECT_TRUE(Control<QCheckBox>("pause on focus loss")->isChecked());
    EXPECT_FALSE(Control<QLabel>("keys note")->isVisible());  // every key from the file
    EXPECT_FALSE(window->FromDefaults(3, CONTROL_WEAPON));
    ExpectEachNamedOnce(&*window);
}

TEST_F(ControlsWindowTest, AFileCutShortShowsItsKeysAndTheDefaultsMarkedForTheRest)
{
    // Eight lines reach as far as player 2's turn left key: the checks below find F there and no
    // key for turn right.
    const std::string cut = ShippedLines("controls.txt", 8);
    WriteFile("controls.txt", cut);
    // The child window goes before its parent; Open then builds a main window that reads the cut
    // file.
    window.reset();
    form.reset();
    Open();
    // The side panel shows the keys the file gives, and none for the rest.
    EXPECT_EQ(GameKey(0, CONTROL_WEAPON), 81);
    EXPECT_EQ(GameKey(1, CONTROL_LEFT), 70);
    EXPECT_EQ(GameKey(1, CONTROL_RIGHT), NO_KEY);

    // The same gap looks different here: turn right, NO_KEY in the game's bindings, shows the
    // default H and is marked as a default.
    OpenWindow();
    EXPECT_EQ(Key(0, CONTROL_WEAPON), "Q");
    EXPECT_EQ(Key(1, CONTROL_LEFT), "F");
    EXPECT_FALSE(window->FromDefaults(1, CONTROL_LEFT));
    EXPECT_EQ(Key(1, CONTROL_RIGHT), "H");
    EXPECT_TRUE(window->FromDefaults(1, CONTROL_RIGHT));
    EXPECT_EQ(Key(3, CONTROL_WEAPON), "Enter");
    EXPECT_TRUE(window->FromDefaults(3, CONTROL_WEAPON));
    EXPECT_TRUE(Cell(1, CONTROL_RIGHT)->styleSheet().contains("italic"));
    EXPECT_FALSE(Cell(1, CONTROL_LEFT)->styleSheet().contains("italic"));
    EXPECT_TRUE(Control<QLabel>("keys note")->isVisible());
    EXPECT_EQ(Control<QLabel>("keys note")->text(),
              "The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.");

    Click(2, CONTROL_FIRE);
    // operator-> gives the plain pointer QTest takes. The key is sent to the window, not to the
    // cell, and the window gives it to the cell that was clicked.
    QTest::keyClick(window.operator->(), Qt::Key_Z);
    EXPECT_FALSE(window->FromDefaults(2, CONTROL_FIRE));  // the player's own now
    QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReadFile("controls.txt.bak"), cut);
    // The keys left in the cut file equal the defaults, so the whole expected table is the
    // defaults with one change, Z (90) for player 3's fire.
    TKeyBindings expected = DefaultControls().keys;
    expected[2][CONTROL_FIRE] = 90;
    const TControlsReading back = ReadControlsFile();
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.controls.keys, expected);
    EXPECT_EQ(saved_keys, expected);
}

TEST_F(ControlsWindowTest, SaveNamesEveryActionWithoutAKeyAndWritesNothing)
{
    // Player 1 took player 2's keys, and the file ends there: player 2's
    // defaults are taken.
    WriteFile("controls.txt", "84\n70\n72\n71\n82\n");
    // The five codes are T, F, H, G and R. A default already used by player 1 is not given out
    // twice, so player 2 is left without keys, while player 3's K is still free.
    window->Load(form->Settings(), form->Loop().Options());
    EXPECT_EQ(Key(1, CONTROL_FIRE), "No key");
    EXPECT_FALSE(window->FromDefaults(1, CONTROL_FIRE));
    EXPECT_EQ(Key(2, CONTROL_FIRE), "K");
    EXPECT_TRUE(Control<QLabel>("keys note")->text().endsWith("An action with \"No key\" needs a key before Save."));

    QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
    // One report names all five actions, rather than one report for each.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "These actions have no key: Player 2's \"Accelerate\", \"Turn left\", \"Turn right\", "
                          "\"Fire\" and \"Change weapon\". Click each cell and press a key.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(saved);
    // The file is unchanged and has no backup, so the check for missing keys comes before any
    // writing.
    EXPECT_EQ(ReadFile("controls.txt"), "84\n70\n72\n71\n82\n");
    EXPECT_FALSE(std::filesystem::exists("controls.txt.bak"));
}

TEST_F(ControlsWindowTest, AClickedCellTakesTheNextKeyAndEscapeCancels)
{
    Click(1, CONTROL_FIRE);
    EXPECT_TRUE(Cell(1, CONTROL_FIRE)->text().startsWith("Press a key"));
    // The keypad modifier makes this Num 5, code 101, and not the 5 of the digit row.
    QTest::keyClick(window.operator->(), Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(Key(1, CONTROL_FIRE), "Num 5");
    EXPECT_EQ(window->Edited().keys[1][CONTROL_FIRE], 101);

    Click(1, CONTROL_FIRE);
    // Cancelling brings back the key the cell had before this click, which is the unsaved Num 5
    // and not the file's key.
    QTest::keyClick(window.operator->(), Qt::Key_Escape);
    EXPECT_EQ(Key(1, CONTROL_FIRE), "Num 5");
    EXPECT_TRUE(window->isVisible());  // Escape cancelled the cell, not the window
    EXPECT_TRUE(reports.empty());
}

TEST_F(ControlsWindowTest, AKeyOfAnotherActionIsRefusedOrSwapped)
{
    Click(0, CONTROL_ACCELERATE);
    QTest::keyClick(window.operator->(), Qt::Key_T);  // player 2's accelerate
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "\"T\" is already Player 2's \"Accelerate\" key. Swap the two keys?");
    EXPECT_EQ(Key(0, CONTROL_ACCELERATE), "W");
    EXPECT_EQ(Key(1, CONTROL_ACCELERATE), "T");

    // With yes as the answer, W and T change places, so neither action is left without a key and
    // no key serves both.
    swap = true;
    Click(0, CONTROL_ACCELERATE);
    QTest::keyClick(window.operator->(), Qt::Key_T);
    EXPECT_EQ(Key(0, CONTROL_ACCELERATE), "T");
    EXPECT_EQ(Key(1, CONTROL_ACCELERATE), "W");
}

TEST_F(ControlsWindowTest, AKeyTheGameCannotUseIsRefused)
{
    Click(2, CONTROL_LEFT);
    QTest::keyClick(window.operator->(), Qt::Key_VolumeUp);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "That key cannot be used in the game. Choose another one.");
    EXPECT_EQ(Key(2, CONTROL_LEFT), "J");
}

TEST_F(ControlsWindowTest, HeldKeysLightUpTheirCells)
{
    // No cell is waiting, so the keys light cells instead of becoming new bindings. keyPress sends
    // no release, so both keys stay down together.
    QTest::keyPress(window.operator->(), Qt::Key_W);
    QTest::keyPress(window.operator->(), Qt::Key_Left);
    EXPECT_TRUE(window->Lit(0, CONTROL_ACCELERATE));
    EXPECT_TRUE(window->Lit(3, CONTROL_LEFT));
    EXPECT_FALSE(window->Lit(0, CONTROL_LEFT));
    // Each key is followed by itself: letting W go leaves the cell for Left lit.
    QTest::keyRelease(window.operator->(), Qt::Key_W);
    EXPECT_FALSE(window->Lit(0, CONTROL_ACCELERATE));
    EXPECT_TRUE(window->Lit(3, CONTROL_LEFT));
    EXPECT_FALSE(Cell(3, CONTROL_LEFT)->styleSheet().isEmpty());
}

TEST_F(ControlsWindowTest, SaveWritesTheFileKeepsTheRemarksAndTheKeysActAtOnce)
{
    const std::string before = ReadFile("controls.txt");
    Click(0, CONTROL_ACCELERATE);
    QTest::keyClick(window.operator->(), Qt::Key_Z);
    Control<QCheckBox>("pause on focus loss")->setChecked(false);
    QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);

    EXPECT_FALSE(window->isVisible());
    // value_or turns a save that never came into a failed check instead of an access to an empty
    // optional.
    EXPECT_EQ(saved_keys.value_or(TKeyBindings{})[0][CONTROL_ACCELERATE], 90);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->pause_on_focus_loss);
    // Only the changed code line differs from the shipped file, named anew
    // (the file is written with CR LF line ends, as options.txt).
    std::string expected;
    // Copies each line up to its LF and ends it with CR LF: "a\nb\n" becomes "a\r\nb\r\n". Text
    // after the last LF would be dropped, so the shipped file has to end with one.
    for (std::size_t start = 0, end; (end = before.find('\n', start)) != std::string::npos; start = end + 1)
        expected += before.substr(start, end - start) + "\r\n";
    // 22 is the length of the text searched for, and the first match is player 1's line. If the
    // text were not found, replace would throw.
    expected.replace(expected.find("87   W      accelerate"), 22, "90   Z      accelerate");
    EXPECT_EQ(ReadFile("controls.txt"), expected);
}

TEST_F(ControlsWindowTest, ClosingDiscardsAndDefaultsRestoreTheShippedKeys)
{
    const std::string before = ReadFile("controls.txt");
    Click(0, CONTROL_ACCELERATE);
    QTest::keyClick(window.operator->(), Qt::Key_Z);
    // Z has already filled the cell, so nothing is waiting and Escape goes to the window itself.
    QTest::keyClick(window.operator->(), Qt::Key_Escape);  // closes the window
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReadFile("controls.txt"), before);
    EXPECT_FALSE(saved_keys);
    EXPECT_EQ(GameKey(0, CONTROL_ACCELERATE), 87);

    window->Load(form->Settings(), form->Loop().Options());
    Click(3, CONTROL_FIRE);
    // P is also a pause key; given to an action, it no longer pauses, and only the Pause key is
    // left for that.
    QTest::keyClick(window.operator->(), Qt::Key_P);
    EXPECT_EQ(Control<QLabel>("pause keys")->text(), "Pause: Pause");
    QTest::mouseClick(Control<QPushButton>("defaults"), Qt::LeftButton);
    EXPECT_EQ(window->Edited().keys, DefaultControls().keys);
}

TEST_F(ControlsWindowTest, AnUnreadableFileIsKeptBeforeSaveReplacesIt)
{
    WriteFile("controls.txt", "not a key\r\n");
    window->Load(form->Settings(), form->Loop().Options());
    EXPECT_EQ(Key(0, CONTROL_ACCELERATE), "W");  // the default keys
    // Saved without an edit: the defaults shown are written, and the old content goes to the
    // backup byte for byte.
    QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
    EXPECT_EQ(ReadFile("controls.txt.bak"), "not a key\r\n");
    EXPECT_EQ(ReadControlsFile().controls.keys, DefaultControls().keys);
}

TEST_F(ControlsWindowTest, ComputerPlayersAndTheMatchLengthAreSaved)
{
    EXPECT_EQ(Control<QComboBox>("player 1 played by")->currentText(), "Keys and pad");
    // Index 1 is Easy and 3 is Hard, as the seats below show; a seat left to keys and pad is saved
    // as an empty optional.
    Control<QComboBox>("player 2 played by")->setCurrentIndex(3);
    Control<QComboBox>("player 4 played by")->setCurrentIndex(1);
    Control<QSpinBox>("first to")->setValue(3);
    QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->seats, (TSeats{std::nullopt, TBotLevel::HARD, std::nullopt, TBotLevel::EASY}));
    EXPECT_EQ(saved->first_to, 3);

    // Through the main window: kept in settings.ini, and read at the next start.
    EXPECT_EQ(form->ApplySettings(*saved), "");
    // saved belongs to the fixture, so it outlives both windows and can be compared after the
    // restart.
    window.reset();  // the main window's child
    form.reset();
    Open();
    EXPECT_EQ(form->Settings().seats, saved->seats);
    EXPECT_EQ(form->Settings().first_to, 3);
    // Opened without the hooks, since nothing is saved or asked from here on.
    window.emplace(form.get(), nullptr);
    window->Load(form->Settings(), form->Loop().Options());
    EXPECT_EQ(Control<QComboBox>("player 2 played by")->currentText(), "Computer, Hard");
}
