// The options window, headless, beside the main window as the program has it.

#include "core/worldcontext.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "formats/options.h"
#include "app/desktop/optionswindow.h"
#include "app/desktop/bitmapview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

class OptionsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        options_window = std::make_unique<TOptionsWindow>(form.get(), form->Loop().Options());
        options_window->report_error = [this](const QString& text) { errors.push_back(text); };
        form->show_options = [this] {
            options_window->ShowOptions();
            options_window->exec();
        };
    }
    void TearDown() override
    {
        options_window.reset();
        MainWindowTest::TearDown();
    }

    // Opens the window through the Options button and runs `inside` while it
    // is open; `inside` must close it.
    void WhileOpen(const std::function<void()>& inside)
    {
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

    TColor PreviewColour(int player) const
    {
        return At(options_window->color_picker[player]->Preview()->Image(), 10, 10);
    }

    std::unique_ptr<TOptionsWindow> options_window;
};

} // namespace

TEST_F(OptionsWindowTest, LaidOutInFourBlocksWithNothingOverlappingOrCutOff)
{
    EXPECT_EQ(options_window->windowTitle(), "Options");
    EXPECT_EQ(options_window->size(), QSize(400, 439));
    EXPECT_EQ(options_window->stop_button->geometry(), QRect(296, 400, 97, 31));
    EXPECT_EQ(options_window->stop_button->text(), "Save options");
    for (int i = 0; i < 4; ++i) {
        const QPoint shift(200 * (i % 2), 200 * (i / 2));
        EXPECT_EQ(options_window->player_label[i]->text(), QStringLiteral("Player %1").arg(i + 1));
        EXPECT_EQ(options_window->player_label[i]->pos(), QPoint(20, 10) + shift);
        EXPECT_EQ(options_window->color_picker[i]->Preview()->geometry(), QRect(QPoint(120, 10) + shift, QSize(20, 20)));
        const char* captions[3] = {"Name", "Speed up", "Handling"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(options_window->cap[i][k]->text(), captions[k]);
            EXPECT_EQ(options_window->cap[i][k]->pos(), QPoint(10, 50 + 25 * k) + shift);
            EXPECT_EQ(options_window->edit[i][k]->pos(), QPoint(100, 50 + 25 * k) + shift);
            TColorPicker& picker = *options_window->color_picker[i];
            EXPECT_EQ(picker.NameLabel(k)->pos(), QPoint(10, 125 + 25 * k) + shift);
            // At least 30 pixels right of the caption, never into it, ending
            // left of the value.
            const QRect slider = picker.Slider(k)->geometry();
            EXPECT_GE(slider.left(), 40 + shift.x());
            EXPECT_EQ(slider.left() + slider.width(), 168 + shift.x());
            EXPECT_EQ(slider.top(), 125 + 25 * k + shift.y());
            EXPECT_EQ(slider.height(), 24);
            EXPECT_EQ(picker.ValueLabel(k)->pos(), QPoint(170, 125 + 25 * k) + shift);
            EXPECT_EQ(picker.Slider(k)->minimum(), 0);
            EXPECT_EQ(picker.Slider(k)->maximum(), 255);
            EXPECT_EQ(picker.Slider(k)->tickPosition(), QSlider::NoTicks);
        }
    }
    // Every control lies inside the window and touches no other; the value
    // labels are measured at their widest text.
    for (int i = 0; i < 4; ++i)
        options_window->color_picker[i]->SetColor(RGBToColor(255, 255, 255));
    const QList<QWidget*> controls = options_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GE(controls.size(), 4 * (1 + 1 + 9 + 6) + 1);
    for (QWidget* a : controls) {
        EXPECT_TRUE(options_window->rect().contains(a->geometry())) << a->metaObject()->className();
        for (QWidget* b : controls)
            if (a != b && a->geometry().intersects(b->geometry()))
                ADD_FAILURE() << a->metaObject()->className() << " " << qPrintable(a->property("text").toString())
                              << " overlaps " << b->metaObject()->className() << " "
                              << qPrintable(b->property("text").toString());
    }
}

TEST_F(OptionsWindowTest, PickerStartsAt42)
{
    TColorPicker& picker = *options_window->color_picker[0];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(picker.Slider(k)->value(), 42);
        EXPECT_EQ(picker.ValueLabel(k)->text(), "42");
    }
    EXPECT_EQ(picker.Value(), RGBToColor(42, 42, 42));
}

TEST_F(OptionsWindowTest, SetColorAndValueRoundTripEveryColour)
{
    TColorPicker& picker = *options_window->color_picker[1];
    const TColor edges[] = {0, 255, 256, 65280, 65535, 65536, 16711680, 16777215, RGBToColor(1, 2, 3)};
    for (TColor c : edges) {
        picker.SetColor(c);
        EXPECT_EQ(picker.Value(), c);
    }
    for (TColor c = 0; c <= 16777215; c += 4093) {  // a prime stride meets every component value
        picker.SetColor(c);
        ASSERT_EQ(picker.Value(), c);
    }
    picker.SetColor(255);
    EXPECT_EQ(picker.Slider(0)->value(), 255);
    EXPECT_EQ(picker.Slider(1)->value(), 0);
    EXPECT_EQ(picker.Slider(2)->value(), 0);
    EXPECT_EQ(PreviewColour(1), RGBToColor(255, 0, 0));
    picker.SetColor(16711680);
    EXPECT_EQ(picker.Slider(2)->value(), 255);
    EXPECT_EQ(PreviewColour(1), RGBToColor(0, 0, 255));
    picker.SetColor(-1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(picker.Slider(k)->value(), 0);
}

TEST_F(OptionsWindowTest, MovingASliderShowsItsValueAndColourAtOnce)
{
    TColorPicker& picker = *options_window->color_picker[2];
    picker.SetColor(RGBToColor(10, 20, 30));
    QTest::keyClick(picker.Slider(1), Qt::Key_Right);
    EXPECT_EQ(picker.ValueLabel(1)->text(), "21");
    EXPECT_EQ(PreviewColour(2), RGBToColor(10, 21, 30));
    EXPECT_EQ(At(picker.Preview()->Image(), 0, 0), RGBToColor(255, 255, 255));  // a one-pixel frame
}

TEST_F(OptionsWindowTest, OpeningShowsEachPlayersCurrentOptions)
{
    form->Loop().Options()[2].name = " Spaced name ";
    form->Loop().Options()[2].acceleration = -7;
    WhileOpen([&] {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(options_window->edit[i][0]->text().toStdString(), form->Loop().Options()[i].name);
            EXPECT_EQ(options_window->edit[i][1]->text(), QString::number(form->Loop().Options()[i].acceleration));
            EXPECT_EQ(options_window->edit[i][2]->text(), QString::number(form->Loop().Options()[i].turn_rate));
            const TColor c = form->Loop().Options()[i].color;
            EXPECT_EQ(options_window->color_picker[i]->Value(), c);
            EXPECT_EQ(options_window->color_picker[i]->ValueLabel(0)->text(), QString::number(Red(c)));
            EXPECT_EQ(PreviewColour(i), c);
        }
        options_window->reject();
    });
}

TEST_F(OptionsWindowTest, SaveOptionsKeepsTheEditsWritesTheFileAndCloses)
{
    WhileOpen([&] {
        options_window->edit[1][0]->setText("Zed");
        options_window->edit[1][1]->setText(" 650 ");
        options_window->edit[1][2]->setText("-3");
        options_window->color_picker[1]->SetColor(RGBToColor(1, 2, 3));
        QTest::mouseClick(options_window->stop_button, Qt::LeftButton);
        EXPECT_FALSE(options_window->isVisible());
    });
    EXPECT_EQ(form->Loop().Options()[1].name, "Zed");
    EXPECT_EQ(form->Loop().Options()[1].acceleration, 650);
    EXPECT_EQ(form->Loop().Options()[1].turn_rate, -3);
    EXPECT_EQ(form->Loop().Options()[1].color, RGBToColor(1, 2, 3));
    EXPECT_NE(ReadFile("options.txt").find("\r\nZed\r\n650\r\n-3\r\n197121\r\n"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OptionsWindowTest, ClosingOtherwiseDiscardsTheEdits)
{
    const std::string file = ReadFile("options.txt");
    WhileOpen([&] {
        options_window->edit[0][0]->setText("Forgotten");
        options_window->color_picker[0]->SetColor(0);
        options_window->reject();
    });
    EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
    EXPECT_EQ(ReadFile("options.txt"), file);
    WhileOpen([&] {
        EXPECT_EQ(options_window->edit[0][0]->text(), "Ruby");  // reloaded from the records
        options_window->reject();
    });
}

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
            options_window->edit[0][0]->setText("Renamed");  // an earlier player's edit
            options_window->edit[c.player][c.field]->setText(c.text);
            QTest::mouseClick(options_window->stop_button, Qt::LeftButton);
            EXPECT_TRUE(options_window->isVisible());
            EXPECT_EQ(options_window->focusWidget(), options_window->edit[c.player][c.field]);
            options_window->reject();
        });
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
        EXPECT_EQ(ReadFile("options.txt"), file);
    }
}

TEST_F(OptionsWindowTest, TheGameStandsStillWhileTheWindowIsOpen)
{
    form->StartClicked();
    Tick();
    const std::int32_t before = Context().clock;
    Child<QTimer>("tick timer")->start();  // the game loop's timer keeps firing behind the window
    WhileOpen([&] {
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

TEST_F(OptionsWindowTest, KeysTypedIntoTheFieldsBelongToTheWindow)
{
    form->StartClicked();
    const QString log = form->LogText();
    WhileOpen([&] {
        options_window->edit[0][0]->setFocus();
        options_window->edit[0][0]->clear();
        QTest::keyClicks(options_window->edit[0][0], "wasd");
        EXPECT_EQ(options_window->edit[0][0]->text(), "wasd");
        EXPECT_FALSE(KeyHeld(87));
        options_window->reject();
    });
    EXPECT_EQ(form->LogText(), log);
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 0);  // "s" fired nothing
}
