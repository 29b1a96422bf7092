// The main window, driven headless: where its controls sit, the pictures of
// the arena and the side panel it shows, and how it grows.

#include "core/particleworld.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "app/desktop/bitmapview.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <utility>

// Checks the window's fixed layout, then reads single pixels of the arena and side panel pictures
// to see what was painted. The redraw timer is stopped, so a test that changes the game calls
// Redraw() or RedrawTimerFired() before it looks. The panel stacks four player rows of 90 pixels,
// with the countdown bar below them from about y 360. The last tests cover scaling and the window
// size kept from one window to the next.
TEST_F(MainWindowTest, LaidOutAsTheGameExpects)
{
    EXPECT_EQ(form->windowTitle(), "ZozoviriRoduva");
    EXPECT_EQ(form->size(), QSize(734, 528));
    EXPECT_EQ(Child<TBitmapView>("arena")->geometry(), QRect(1, 3, 527, 517));
    EXPECT_EQ(form->ArenaPicture().size(), QSize(527, 517));
    EXPECT_EQ(Child<TBitmapView>("side panel")->geometry(), QRect(536, 138, 192, 382));
    EXPECT_EQ(form->PanelPicture().size(), QSize(192, 382));
    const struct {
        const char* name;
        const char* text;
        QRect place;
    } buttons[] = {
        {"stop", "Stop", QRect(528, 3, 101, 37)},
        {"start", "Start", QRect(633, 3, 101, 37)},
        {"options", "Options", QRect(528, 105, 101, 30)},
        {"controls", "Controls", QRect(633, 105, 101, 30)},
        {"replays", "Replays", QRect(528, 76, 101, 28)},
        {"network", "Network", QRect(633, 76, 101, 28)},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(Child<QPushButton>(b.name)->geometry(), b.place) << b.name;
        EXPECT_EQ(Child<QPushButton>(b.name)->text(), b.text) << b.name;
    }
    auto* log = Child<QPlainTextEdit>("log");
    EXPECT_EQ(log->geometry(), QRect(536, 40, 192, 36));
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_EQ(form->LogText(), "");
    const std::pair<const char*, int> timers[] = {{"redraw timer", 30}, {"tick timer", 5}, {"pad timer", 5}};
    for (const auto& [name, interval] : timers) {
        // Open() has stopped two of these timers, but a stopped QTimer keeps its interval and
        // type.
        EXPECT_EQ(Child<QTimer>(name)->interval(), interval) << name;
        EXPECT_EQ(Child<QTimer>(name)->timerType(), Qt::PreciseTimer) << name;
    }
    ExpectEachNamedOnce(form.get());
}

TEST_F(MainWindowTest, StartsIdleWithTheClockAt42AndPaintedPanels)
{
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Context().clock, 42);
    EXPECT_TRUE(Game().bullet_events.Empty());
    EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
    Tick();
    // An idle game's tick leaves the clock alone, while a tick of a running game adds 10.
    EXPECT_EQ(Context().clock, 42);
    EXPECT_EQ(At(form->ArenaPicture(), 10, 10), RGBToColor(255, 255, 255));
    // The side panel shows who plays: each player's disc in the player's
    // colour on the pale yellow panel.
    EXPECT_EQ(At(form->PanelPicture(), 150, 80), RGBToColor(240, 240, 180));
    EXPECT_EQ(At(form->PanelPicture(), 15, 15), form->Loop().Options()[0].color);
    // Player 4's row starts at 90 * 3 = 270, so its disc is sampled at y 285, the same 15 pixels
    // into the row as player 1's.
    EXPECT_EQ(At(form->PanelPicture(), 15, 90 * 3 + 15), form->Loop().Options()[3].color);
}

TEST_F(MainWindowTest, SidePanelShowsRankedRowsADeadRowAndTheCountdown)
{
    form->StartClicked();
    const DL_PARTICLE& obstacles = Game().obstacles->GetParticleDelList();
    // Next() is read from a node whose element was just killed, so the loop relies on KillMe()
    // leaving that node in the list.
    for (auto* n = obstacles.First(); n; DL_PARTICLE::Next(n))
        DL_PARTICLE::GetElement(n)->KillMe();  // nothing covers player 1's disc
    for (std::int32_t i = 0; i < 4; ++i) {
        // The centres stand at x 60, 180, 300 and 420 with no speed, which keeps the discs apart
        // during the tick.
        Game().Player(i)->pos = TVector2(60 + 120 * i, 250);
        Game().Player(i)->vel = TVector2(0, 0);
    }
    Game().Player(0)->health = 100;
    Game().Player(1)->health = 60;
    Game().Player(2)->health = 60;
    Game().Player(3)->KillMe();
    // The tick comes before the redraw, so the panel is painted from a game that has already dealt
    // with the death.
    Tick();
    form->Redraw();
    const QImage& panel = form->PanelPicture();
    EXPECT_EQ(At(panel, 180, 20), RGBToColor(240, 240, 180));
    // The samples at y 20, 110 and 200 lie at the same height in three rows. Players 2 and 3 have
    // equal health, so they share the darker shade, while the healthiest player's row is pale
    // yellow.
    EXPECT_EQ(At(panel, 180, 110), RGBToColor(190, 190, 160));
    EXPECT_EQ(At(panel, 180, 200), RGBToColor(190, 190, 160));
    EXPECT_EQ(At(panel, 100, 300), 0);                         // dead: a black row
    EXPECT_EQ(At(panel, 100, 365), RGBToColor(0, 255, 0));     // countdown, just reset
    EXPECT_EQ(At(panel, 100, 380), RGBToColor(255, 255, 255)); // below the bar
    const QImage& arena = form->ArenaPicture();
    const TVector2 p = Game().Player(0)->pos;
    // Positions are fractional, so they are rounded to the nearest pixel.
    EXPECT_EQ(At(arena, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))),
              form->Loop().Options()[0].color);
}

TEST_F(MainWindowTest, TwoDeadPlayersRowsSideBySideAreTwoRows)
{
    form->StartClicked();
    Game().Player(2)->KillMe();
    Game().Player(3)->KillMe();
    Tick();
    form->Redraw();
    const QImage& panel = form->PanelPicture();
    const TColor frame = RGBToColor(128, 128, 128);
    EXPECT_EQ(At(panel, 100, 225), 0);  // each black
    EXPECT_EQ(At(panel, 100, 315), 0);
    // Row 3 covers y 180 to 269 and row 4 starts at 270, so these two lines are the last of one
    // row and the first of the next.
    EXPECT_EQ(At(panel, 100, 269), frame);  // and framed where they meet
    EXPECT_EQ(At(panel, 100, 270), frame);
    EXPECT_EQ(At(panel, 0, 225), frame);
}

TEST_F(MainWindowTest, ThePausedArenaSaysHowToResume)
{
    form->StartClicked();
    Press(Qt::Key_Pause);
    Tick();
    ASSERT_TRUE(Game().paused);
    const std::int32_t time = Context().clock;
    Tick();
    EXPECT_EQ(Context().clock, time);
    form->RedrawTimerFired();
    // The note's white box with its black frame in the middle of the arena.
    const QImage& arena = form->ArenaPicture();
    // The box is 300 by 40. Its left edge is at (527 - 300) / 2 = 113, and y 258 is halfway down,
    // so this pixel is on the frame. The next one, at 118, 241, is just inside.
    EXPECT_EQ(At(arena, (527 - 300) / 2, 517 / 2), RGBToColor(0, 0, 0));
    EXPECT_EQ(At(arena, (527 - 300) / 2 + 5, (517 - 40) / 2 + 3), RGBToColor(255, 255, 255));
}

TEST_F(MainWindowTest, ALargerWindowScalesTheWholePictureAndKeepsTheArenaCrisp)
{
    form->show();
    // Exactly twice 734 by 528, so each rectangle below is double the one in the layout test: the
    // arena's 1, 3, 527, 517 becomes 2, 6, 1054, 1034.
    form->resize(1468, 1056);
    QApplication::processEvents();
    EXPECT_EQ(Child<TBitmapView>("arena")->geometry(), QRect(2, 6, 1054, 1034));
    EXPECT_EQ(Child<QPushButton>("start")->geometry(), QRect(1266, 6, 202, 74));
    EXPECT_EQ(form->ArenaPicture().size(), QSize(527, 517));  // the world keeps its size
    // Asking for 1.9 times leaves room for rounding in a font that should about double.
    EXPECT_GT(Child<QPushButton>("start")->font().pointSizeF(), QApplication::font().pointSizeF() * 1.9);

    form->StartClicked();
    form->RedrawTimerFired();
    const QImage shown = Child<TBitmapView>("arena")->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1054, 1034));
    const QImage& picture = form->ArenaPicture();
    int same = 0;
    for (int y = 0; y < 517; y += 7)
        for (int x = 0; x < 527; x += 7) {
            const QRgb c = picture.pixel(x, y);
            // Each sample adds 1 when the top left and bottom right pixels of its block both match
            // the picture.
            same += shown.pixel(2 * x, 2 * y) == c && shown.pixel(2 * x + 1, 2 * y + 1) == c;
        }
    // Steps of 7 give 76 columns over 527 pixels and 74 rows over 517.
    EXPECT_EQ(same, 76 * 74);  // every arena pixel a whole 2 x 2 block
}

TEST_F(MainWindowTest, OnAHighDensityScreenTheArenaIsDrawnSharp)
{
    form->StartClicked();
    form->RedrawTimerFired();
    // The arena as a screen of device pixel ratio 2 shows it.
    QImage screen(2 * 527, 2 * 517, QImage::Format_RGB32);
    // Set before rendering, the ratio makes these 1054 by 1034 pixels count as 527 by 517 units,
    // so the view fills the image at its normal size.
    screen.setDevicePixelRatio(2.0);
    Child<TBitmapView>("arena")->render(&screen);
    const QImage& picture = form->ArenaPicture();
    int blocks = 0;
    for (int y = 0; y < 517; y += 7)
        for (int x = 0; x < 527; x += 7) {
            const QRgb c = picture.pixel(x, y);
            blocks += screen.pixel(2 * x, 2 * y) == c && screen.pixel(2 * x + 1, 2 * y + 1) == c &&
                      screen.pixel(2 * x + 1, 2 * y) == c;
        }
    EXPECT_EQ(blocks, 76 * 74);  // every pixel a whole 2 x 2 block: nothing blended
}

TEST_F(MainWindowTest, TheWindowsSizeAndFullScreenAreRemembered)
{
    form->show();
    form->resize(1000, 700);
    QApplication::processEvents();
    form.reset();
    Open();
    EXPECT_EQ(form->size(), QSize(1000, 700));
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
    form->show();
    form->ToggleFullScreen();
    form.reset();
    Open();
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    // The width from before full screen is kept, not the screen's.
    EXPECT_EQ(form->Settings().window_width, 1000);
}
