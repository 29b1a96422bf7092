// The options window, headless, beside the main window as the program has it.

#include "core/worldcontext.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "formats/options.h"
#include "app/desktop/optionswindow.h"
#include "app/desktop/bitmapview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Puts the options window on the main window's own option records and hooks it to show_options, so
// that a test opens it the way the player does. Tests change controls through Field, Slide and
// Control, and compare them with form->Loop().Options() and options.txt.
class OptionsWindowTest : public MainWindowTest {
protected:
    // The base comes first: it provides the form whose options the window is built on.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        options_window = std::make_unique<TOptionsWindow>(form.get(), form->Loop().Options());
        // Collects the messages so that a test can count them and compare their text.
        options_window->report_error = [this](const QString& text) { errors.push_back(text); };
        // exec() runs an event loop of its own and returns only when the window closes, so
        // whatever a test does to the open window has to be queued beforehand, as WhileOpen does.
        form->show_options = [this] {
            options_window->ShowOptions();
            options_window->exec();
        };
    }
    // The window was built on form and its options, so it goes before the base takes those down.
    void TearDown() override
    {
        options_window.reset();
        MainWindowTest::TearDown();
    }

    // Opens the window through the Options button and runs `inside` while it
    // is open; `inside` must close it.
    void WhileOpen(const std::function<void()>& inside)
    {
        // Queued before the button is pressed, this fires inside the event loop of exec().
        // Capturing by reference holds because OptionsClicked does not return until the window has
        // closed. A window left open counts as a failure and is closed here, or exec() would never
        // return and the test would hang.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(options_window->isVisible());
            inside();
            if (options_window->isVisible()) {
                ADD_FAILURE() << "the window was left open";
                options_window->reject();
            }
        });
        form->OptionsClicked();
    }

    // The window's control of that name.
    template <class T>
    T* Control(const QString& name) const
    {
        return Named<T>(options_window.get(), name);
    }
    // The player's (0 to 3) control: "player 2 speed up", "player 2 red".
    template <class T>
    T* Of(int player, const char* what) const
    {
        // Players count from 0 in the tests and from 1 in the names: Of<QSlider>(1, "red") finds
        // "player 2 red".
        return Control<T>(QStringLiteral("player %1 %2").arg(player + 1).arg(QString::fromLatin1(what)));
    }
    // The player's field: 0 the name, 1 "Speed up", 2 "Handling".
    QLineEdit* Field(int player, int field) const { return Of<QLineEdit>(player, kFields[field]); }
    // Reads one pixel inside the colour bitmap, enough because the preview is a single flat
    // colour.
    TColor PreviewColour(int player) const { return At(Of<TBitmapView>(player, "colour")->Image(), 10, 10); }
    // The colour as the player sets it, slider by slider.
    void Slide(int player, TColor colour) const
    {
        // The three sliders move one after the other, so the window passes through mixed colours
        // before it stands at the one asked for.
        for (int k = 0; k < 3; ++k)
            Of<QSlider>(player, kComponents[k])->setValue(k == 0 ? Red(colour) : k == 1 ? Green(colour) : Blue(colour));
    }

    // These are parts of the controls' names, not only captions: with " caption" or " value" added
    // they also find the labels beside the control. Field() depends on the order name, speed up,
    // handling.
    static constexpr const char* kFields[3] = {"name", "speed up", "handling"};
    static constexpr const char* kComponents[3] = {"red", "green", "blue"};

    std::unique_ptr<TOptionsWindow> options_window;
};

} // namespace

// Checks the fixed places first, block by block, and then compares every pair of controls for
// overlap. The second part also covers controls that the first does not list, such as the colour
// warning.
TEST_F(OptionsWindowTest, LaidOutInFourBlocksWithNothingOverlappingOrCutOff)
{
    EXPECT_EQ(options_window->windowTitle(), "Options");
    EXPECT_EQ(options_window->size(), QSize(400, 480));
    EXPECT_EQ(Control<QPushButton>("save")->geometry(), QRect(296, 400, 97, 31));
    EXPECT_EQ(Control<QPushButton>("save")->text(), "Save options");
    const char* const captions[3] = {"Name", "Speed up", "Handling"};
    const char* const component_captions[3] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 4; ++i) {
        // The blocks stand two by two, 200 pixels apart: player 2 (i = 1) is shifted by (200, 0),
        // player 3 by (0, 200), player 4 by (200, 200).
        const QPoint shift(200 * (i % 2), 200 * (i / 2));
        auto* heading = Control<QLabel>(QStringLiteral("player %1").arg(i + 1));
        EXPECT_EQ(heading->text(), QStringLiteral("Player %1").arg(i + 1));
        EXPECT_EQ(heading->pos(), QPoint(20, 10) + shift);
        EXPECT_EQ(Of<TBitmapView>(i, "colour")->geometry(), QRect(QPoint(120, 10) + shift, QSize(20, 20)));
        for (int k = 0; k < 3; ++k) {
            const std::string field = kFields[k];
            EXPECT_EQ(Of<QLabel>(i, (field + " caption").c_str())->text(), captions[k]);
            // Rows are 25 pixels apart: the three fields at 50, 75 and 100, then the three sliders
            // at 125, 150 and 175.
            EXPECT_EQ(Of<QLabel>(i, (field + " caption").c_str())->pos(), QPoint(10, 50 + 25 * k) + shift);
            EXPECT_EQ(Field(i, k)->geometry(), QRect(QPoint(100, 50 + 25 * k) + shift, QSize(90, 23)));
            const std::string component = kComponents[k];
            auto* caption = Of<QLabel>(i, (component + " caption").c_str());
            EXPECT_EQ(caption->text(), component_captions[k]);
            EXPECT_EQ(caption->pos(), QPoint(10, 125 + 25 * k) + shift);
            // At least 30 pixels right of the caption, never into it, ending
            // left of the value.
            auto* slider = Of<QSlider>(i, kComponents[k]);
            // The slider may begin anywhere from 40 on but must end at 168, two pixels before its
            // value label. The end is taken as left() + width() because QRect::right() gives one
            // pixel less.
            const QRect place = slider->geometry();
            EXPECT_GE(place.left(), 40 + shift.x());
            EXPECT_EQ(place.left() + place.width(), 168 + shift.x());
            EXPECT_EQ(place.top(), 125 + 25 * k + shift.y());
            EXPECT_EQ(place.height(), 24);
            EXPECT_EQ(Of<QLabel>(i, (component + " value").c_str())->pos(), QPoint(170, 125 + 25 * k) + shift);
            EXPECT_EQ(slider->minimum(), 0);
            EXPECT_EQ(slider->maximum(), 255);
            EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
        }
    }
    // Every control lies inside the window and touches no other; the value
    // labels are measured at their widest text.
    for (int i = 0; i < 4; ++i)
        Slide(i, RGBToColor(255, 255, 255));
    // Only direct children, since the inner parts of a composite control lie within it and would
    // count as overlaps.
    const QList<QWidget*> controls = options_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Per player one heading, one colour, nine widgets for the sliders (caption, slider, value)
    // and six for the fields (caption, edit): 4 * 17 + 1 for "save" makes 69. It is a lower bound,
    // as there are other controls, and it keeps the loops below from passing on an empty list.
    ASSERT_GE(controls.size(), 4 * (1 + 1 + 9 + 6) + 1);
    for (QWidget* a : controls) {
        EXPECT_TRUE(options_window->rect().contains(a->geometry())) << a->metaObject()->className();
        for (QWidget* b : controls)
            if (a != b && a->geometry().intersects(b->geometry()))
                ADD_FAILURE() << a->metaObject()->className() << " " << qPrintable(a->property("text").toString())
                              << " overlaps " << b->metaObject()->className() << " "
                              << qPrintable(b->property("text").toString());
    }
    ExpectEachNamedOnce(options_window.get());
}

// Tab goes from "Save options" through each player's block in turn: the
// colour's sliders, then the fields.
TEST_F(OptionsWindowTest, TabGoesFromSaveOptionsThroughEachPlayersBlock)
{
    QWidget* const save = Control<QPushButton>("save");
    QStringList order;
    QWidget* w = save;
    // The focus chain is a ring that also holds widgets Tab skips, such as labels, so only those
    // with TabFocus are noted. The limit of 100 ends the walk if the ring gathers stops without
    // leading back to "save".
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != save && order.size() < 100);
    QStringList expected{"save"};
    for (int i = 1; i <= 4; ++i)
        for (const char* what : {"red", "green", "blue", "name", "speed up", "handling"})
            expected << QStringLiteral("player %1 %2").arg(i).arg(QString::fromLatin1(what));
    expected << "disc numbers";
    EXPECT_EQ(order, expected);
    EXPECT_EQ(options_window->focusWidget(), save);
}

TEST_F(OptionsWindowTest, OpeningShowsEachPlayersCurrentOptions)
{
    // The spaces around the name and the negative number must show exactly as they stand in the
    // record, neither trimmed nor clamped.
    form->Loop().Options()[2].name = " Spaced name ";
    form->Loop().Options()[2].acceleration = -7;
    WhileOpen([&] {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Field(i, 0)->text().toStdString(), form->Loop().Options()[i].name);
            EXPECT_EQ(Field(i, 1)->text(), QString::number(form->Loop().Options()[i].acceleration));
            EXPECT_EQ(Field(i, 2)->text(), QString::number(form->Loop().Options()[i].turn_rate));
            const TColor c = form->Loop().Options()[i].color;
            const int components[3] = {Red(c), Green(c), Blue(c)};
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(Of<QSlider>(i, kComponents[k])->value(), components[k]);
            EXPECT_EQ(Of<QLabel>(i, "red value")->text(), QString::number(Red(c)));
            EXPECT_EQ(PreviewColour(i), c);
        }
        options_window->reject();
    });
}

// All three kinds of edit, text, number and colour, go through one save and are then looked for
// both in the records and in options.txt.
TEST_F(OptionsWindowTest, SaveOptionsKeepsTheEditsWritesTheFileAndCloses)
{
    WhileOpen([&] {
        Field(1, 0)->setText("Zed");
        // Spaces around a number are accepted: the record gets 650.
        Field(1, 1)->setText(" 650 ");
        Field(1, 2)->setText("-3");
        Slide(1, RGBToColor(1, 2, 3));
        QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
        EXPECT_FALSE(options_window->isVisible());
    });
    EXPECT_EQ(form->Loop().Options()[1].name, "Zed");
    EXPECT_EQ(form->Loop().Options()[1].acceleration, 650);
    EXPECT_EQ(form->Loop().Options()[1].turn_rate, -3);
    EXPECT_EQ(form->Loop().Options()[1].color, RGBToColor(1, 2, 3));
    // The player's lines follow each other as name, speed up, handling and colour, with CRLF ends.
    // The colour is one number with red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
    EXPECT_NE(ReadFile("options.txt").find("\r\nZed\r\n650\r\n-3\r\n197121\r\n"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OptionsWindowTest, ClosingOtherwiseDiscardsTheEdits)
{
    // Taken before the window opens, to show that closing without saving leaves the file's text as
    // it was.
    const std::string file = ReadFile("options.txt");
    WhileOpen([&] {
        Field(0, 0)->setText("Forgotten");
        Slide(0, 0);
        options_window->reject();
    });
    EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
    EXPECT_EQ(ReadFile("options.txt"), file);
    WhileOpen([&] {
        EXPECT_EQ(Field(0, 0)->text(), "Ruby");  // reloaded from the records
        EXPECT_EQ(PreviewColour(0), form->Loop().Options()[0].color);
        options_window->reject();
    });
}

// Saving is all or nothing: one bad field keeps every record and the file unchanged, leaves the
// window open and puts the focus on that field. The number of digits alone can be at fault, which
// has its own message.
TEST_F(OptionsWindowTest, ABadNumberChangesNothingAndSaysWhichField)
{
    struct Case {
        int player, field;
        const char* text;
        const char* message;
    } cases[] = {
        {2, 1, "fast", "Player 3, \"Speed up\": \"fast\" is not a whole number."},
        {3, 2, "99999999999", "Player 4, \"Handling\": \"99999999999\" is too large for a whole number."},
        {0, 2, "", "Player 1, \"Handling\": \"\" is not a whole number."},
    };
    const std::string file = ReadFile("options.txt");
    for (const auto& c : cases) {
        errors.clear();
        WhileOpen([&] {
            // This edit is valid and comes before the bad field, so a save that stored fields one
            // by one as it read them would leave "Renamed" behind.
            Field(0, 0)->setText("Renamed");  // an earlier player's edit
            Field(c.player, c.field)->setText(c.text);
            QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
            EXPECT_TRUE(options_window->isVisible());
            EXPECT_EQ(options_window->focusWidget(), Field(c.player, c.field));
            options_window->reject();
        });
        // One message for one bad field; errors is cleared before each case, so earlier messages
        // do not count.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
        EXPECT_EQ(ReadFile("options.txt"), file);
    }
}

// The clock is compared before, during and after the window is open. The last tick then moves it
// by 10, which shows that the game was only held and not ended.
TEST_F(OptionsWindowTest, TheGameStandsStillWhileTheWindowIsOpen)
{
    form->StartClicked();
    Tick();
    const std::int32_t before = Context().clock;
    Child<QTimer>("tick timer")->start();  // the game loop's timer keeps firing behind the window
    WhileOpen([&] {
        // Lets real timer events arrive for 60 ms; without this wait the clock would stand still
        // whether or not the game was held.
        QTest::qWait(60);
        EXPECT_EQ(Context().clock, before);
        options_window->reject();
    });
    Child<QTimer>("tick timer")->stop();
    EXPECT_FALSE(Game().over);
    EXPECT_EQ(Context().clock, before);
    Tick();
    EXPECT_EQ(Context().clock, before + 10);
}

// The game is started first, so that a key reaching it would leave a trace: a held key, a line in
// the log or a shot.
TEST_F(OptionsWindowTest, KeysTypedIntoTheFieldsBelongToTheWindow)
{
    form->StartClicked();
    const QString log = form->LogText();
    WhileOpen([&] {
        Field(0, 0)->setFocus();
        Field(0, 0)->clear();
        QTest::keyClicks(Field(0, 0), "wasd");
        EXPECT_EQ(Field(0, 0)->text(), "wasd");
        EXPECT_FALSE(KeyHeld(87));
        options_window->reject();
    });
    EXPECT_EQ(form->LogText(), log);
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 0);  // "s" fired nothing
}

// The line under the blocks names two colours that look alike, and to whom,
// as the sliders move; a colour apart from all clears it.
TEST_F(OptionsWindowTest, ColoursTooAlikeAreNamedWithTheVisionThatConfusesThem)
{
    // The colour given to player 2; player 1 keeps the default, so the pair compared is Ruby and
    // Jade.
    struct TCase {
        TColor jade;
        const char* warning;
    };
    const TCase cases[] = {
        {RGBToColor(0, 150, 60), "Ruby and Jade look alike to the green-blind (deuteranopia, about 1 man in 100)."},
        {RGBToColor(0, 105, 45), "Ruby and Jade look alike to the red-blind (protanopia, about 1 man in 100)."},
        {DefaultPlayerData(0).color, "Ruby and Jade look alike."},
        {RGBToColor(250, 250, 250), "Jade looks like the arena."},
        {DefaultPlayerData(1).color, ""},
    };
    // The cases share one open window and nothing is saved, so the warning must follow the sliders
    // alone. The last row, Jade's own default, comes after four warnings and shows that the line
    // is cleared again.
    WhileOpen([&] {
        auto* warning = Control<QLabel>("colour warning");
        EXPECT_EQ(warning->text(), "");
        for (const TCase& c : cases) {
            Slide(1, c.jade);
            EXPECT_EQ(warning->text().toStdString(), c.warning) << c.jade;
        }
        // The name as typed.
        Slide(1, DefaultPlayerData(0).color);
        // The record still says Jade, as nothing was saved; the warning must take the name from
        // the field.
        Field(1, 0)->setText("Zed");
        EXPECT_EQ(warning->text(), "Ruby and Zed look alike.");
        options_window->reject();
    });
}

TEST_F(OptionsWindowTest, SaveOptionsGivesTheDiscNumbersBoxAsTicked)
{
    std::vector<bool> given;
    // Gathers every call, so the comparison at the end also fails if a save reports the box twice
    // or not at all.
    options_window->on_disc_numbers = [&](bool on) {
        given.push_back(on);
        return QString();
    };
    for (bool on : {true, false}) {
        WhileOpen([&] {
            auto* box = Control<QCheckBox>("disc numbers");
            // In the first round the box must start unticked and is ticked; in the second it must
            // start ticked, because of the SetDiscNumbers(true) between the rounds.
            EXPECT_EQ(box->isChecked(), !on);  // as the window was last told
            box->setChecked(on);
            QTest::mouseClick(Control<QPushButton>("save"), Qt::LeftButton);
        });
        // The callback here only records, so the test itself tells the window the new state for
        // its next opening.
        options_window->SetDiscNumbers(on);
    }
    EXPECT_EQ(given, (std::vector<bool>{true, false}));
}
