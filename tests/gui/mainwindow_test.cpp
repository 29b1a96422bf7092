// The real main window, driven headless.

#include "game/bulletinfo.h"
#include "core/particleworld.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "formats/options.h"
#include "app/desktop/optionswindow.h"
#include "app/desktop/bitmapview.h"
#include "app/desktop/messagewindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>

// Fixes the geometry at the unscaled size of 734 x 528. The images must be as large as their
// views, so one picture pixel is one widget pixel here; the pixel checks in the other tests count
// on these image sizes.
TEST_F(MainWindowTest, LaidOutAsTheGameExpects)
{
    EXPECT_EQ(form->windowTitle(), "ZozoviriRoduva");
    EXPECT_EQ(form->size(), QSize(734, 528));
    EXPECT_EQ(form->arena_view->geometry(), QRect(1, 3, 527, 517));
    EXPECT_EQ(form->arena_view->Image().size(), QSize(527, 517));
    EXPECT_EQ(form->panel_view->geometry(), QRect(536, 138, 192, 382));
    EXPECT_EQ(form->panel_view->Image().size(), QSize(192, 382));
    EXPECT_EQ(form->stop_button->geometry(), QRect(528, 3, 101, 37));
    EXPECT_EQ(form->stop_button->text(), "Stop");
    EXPECT_EQ(form->start_button->geometry(), QRect(633, 3, 101, 37));
    EXPECT_EQ(form->start_button->text(), "Start");
    EXPECT_EQ(form->options_button->geometry(), QRect(528, 105, 101, 30));
    EXPECT_EQ(form->options_button->text(), "Options");
    EXPECT_EQ(form->controls_button->geometry(), QRect(633, 105, 101, 30));
    EXPECT_EQ(form->controls_button->text(), "Controls");
    EXPECT_EQ(form->replays_button->geometry(), QRect(528, 76, 101, 28));
    EXPECT_EQ(form->replays_button->text(), "Replays");
    EXPECT_EQ(form->network_button->geometry(), QRect(633, 76, 101, 28));
    EXPECT_EQ(form->network_button->text(), "Network");
    EXPECT_EQ(form->log_view->geometry(), QRect(536, 40, 192, 36));
    EXPECT_TRUE(form->log_view->isReadOnly());
    EXPECT_EQ(form->log_view->toPlainText(), "");
    const std::pair<QTimer*, int> timers[] = {{form->redraw_timer, 30}, {form->tick_timer, 5}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_EQ(timer->interval(), interval);
        // Qt's default coarse timers may drift by about 5 percent, so the type is checked along
        // with the interval.
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    }
}

// Without a started game a tick must leave the clock alone, yet both pictures are already painted
// before the first redraw is asked for.
TEST_F(MainWindowTest, StartsIdleWithTheClockAt42AndPaintedPanels)
{
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Context().clock, 42);
    EXPECT_TRUE(Game().bullet_events.Empty());
    EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");
    Tick();
    EXPECT_EQ(Context().clock, 42);
    EXPECT_EQ(At(form->arena_view->Image(), 10, 10), RGBToColor(255, 255, 255));
    // The side panel shows who plays: each player's disc in the player's
    // colour on the pale yellow panel.
    EXPECT_EQ(At(form->panel_view->Image(), 150, 80), RGBToColor(240, 240, 180));
    // Rows are 90 pixels apart, so player 4's row starts at 90 * 3 = 270 and its disc is sampled
    // at y 285.
    EXPECT_EQ(At(form->panel_view->Image(), 15, 15), form->Loop().Options()[0].color);
    EXPECT_EQ(At(form->panel_view->Image(), 15, 90 * 3 + 15), form->Loop().Options()[3].color);
}

TEST_F(MainWindowTest, StartBuildsAWorldAndTheClockRuns)
{
    QTest::mouseClick(form->start_button, Qt::LeftButton);
    EXPECT_FALSE(Game().over);
    ASSERT_NE(Game().world, nullptr);
    EXPECT_EQ(Game().world->GetParticleDelList().Size(), 15);
    EXPECT_EQ(Game().world->Groups().Size(), 5);
    Tick();
    // One tick adds 10 to the clock, from 42 to 52.
    EXPECT_EQ(Context().clock, 52);
}

TEST_F(MainWindowTest, FireAndWeaponKeysAct)
{
    form->StartClicked();
    Press(Qt::Key_S);  // player 1 fires, at the next tick
    // A press is only noted here and acted on in the tick. S is released again before that tick,
    // and the shot must still come.
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 0);
    Release(Qt::Key_S);
    Press(Qt::Key_Q);  // player 1 takes the next weapon
    Release(Qt::Key_Q);
    Tick();
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 1);
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
    // Q is code 81. A release adds no line to the log, so the last press stays at its end.
    EXPECT_TRUE(form->log_view->toPlainText().endsWith("Key id: 81"));
}

TEST_F(MainWindowTest, HeldKeysSteerAndOnlyARealReleaseLetsGo)
{
    form->StartClicked();
    Press(Qt::Key_Up);  // player 4 accelerates
    EXPECT_TRUE(KeyHeld(38));
    // A copy, taken before the tick, to compare the velocity with afterwards.
    const TVector2 before = Game().Player(3)->vel;
    // X11 repeats a held key as a release and a press, both marked.
    QKeyEvent repeat_release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    // The true in the event marks it as an auto-repeat. If this release counted, a held key would
    // drop out and steering would stutter while the player keeps it down.
    QApplication::sendEvent(form.get(), &repeat_release);
    EXPECT_TRUE(KeyHeld(38));
    QKeyEvent repeat_press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.get(), &repeat_press);
    EXPECT_TRUE(KeyHeld(38));
    Tick();
    EXPECT_NE(Game().Player(3)->vel.x, before.x);
    // This release is not marked as a repeat, so it is the one that frees the key.
    Release(Qt::Key_Up);
    EXPECT_FALSE(KeyHeld(38));
}

// Keys sent to a button or to the log must reach the game instead of the widget. The log proves
// it: it lists the four codes in the order sent, whichever widget was the target, and holds no
// typed x.
TEST_F(MainWindowTest, GameKeysNeverPressButtonsMoveFocusOrType)
{
    form->show();
    QTest::keyClick(form->start_button, Qt::Key_Space);
    QTest::keyClick(form->start_button, Qt::Key_Return);
    EXPECT_TRUE(Game().over);  // Start was not pressed
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    // Tab would normally move the focus on to the next widget.
    EXPECT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(form->log_view, Qt::Key_X);
    EXPECT_EQ(form->log_view->toPlainText(), "Key id: 32\nKey id: 13\nKey id: 9\nKey id: 88");
}

TEST_F(MainWindowTest, StopWritesTheOptionsFile)
{
    form->StartClicked();
    // Removed first, so that the file read below can only have been written after this point, by
    // Stop.
    std::filesystem::remove("options.txt");
    QTest::mouseClick(form->stop_button, Qt::LeftButton);
    EXPECT_TRUE(Game().over);
    // The first line is player 1's name, ended by a carriage return and a line feed: six bytes in
    // all.
    EXPECT_EQ(ReadFile("options.txt").substr(0, 6), "Ruby\r\n");
}

TEST_F(MainWindowTest, TheLastPlayerStandingIsAnnouncedThenTheGameEnds)
{
    form->StartClicked();
    // Leaves only index 2, the player named Cobalt, alive. The next tick sees the deaths, and the
    // one after it opens the message.
    for (int i : {0, 1, 3})
        Game().Player(i)->KillMe();
    Tick();

    QString text;
    bool ignored_keys = false;
    // Queued before the tick, because that tick does not return while the message is open. The
    // zero timer fires inside the message's own event loop, where the window can be examined and
    // closed.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<TMessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->windowTitle(), "Message");
        EXPECT_EQ(popup->objectName(), "MessageHandler");
        // Copied out, since the checks on the text run after the message has closed.
        text = popup->Label()->text();
        // A player still hammering a key does not close it unseen.
        QTest::keyClick(popup, Qt::Key_Return);
        QTest::keyClick(popup->OkButton(), Qt::Key_Space);
        // Read before the mouse click, which closes the window and would make this false in any
        // case.
        ignored_keys = popup->isVisible();
        EXPECT_EQ(form->Game().Phase(), TGamePhase::OVER);  // nothing runs behind it
        // The click ends the message's event loop and lets the tick below return; the phase then
        // goes from OVER to IDLE.
        QTest::mouseClick(popup->OkButton(), Qt::LeftButton);
    });
    Tick();
    EXPECT_TRUE(ignored_keys);
    EXPECT_TRUE(text.startsWith("And the winner is: \nCobalt\nCongratulations!\n\n"));
    EXPECT_EQ(form->Game().Phase(), TGamePhase::IDLE);
    EXPECT_TRUE(Game().over);
}

TEST_F(MainWindowTest, TheMessageTakesKeysAfterASecond)
{
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<TMessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(popup, nullptr);
        // Waits 100 ms beyond the guard time, so a slightly early timer cannot make the key arrive
        // while keys are still ignored.
        QTest::qWait(TMessageWindow::KEY_GUARD_MS + 100);
        QTest::keyClick(popup->OkButton(), Qt::Key_Space);
        closed = !popup->isVisible();
        // Closes the message even if the key was not accepted. Otherwise ShowMessage would keep
        // waiting and the test would hang instead of failing.
        if (!closed)
            popup->reject();
    });
    form->ShowMessage("Hello\rthere");
    EXPECT_TRUE(closed);
}

TEST_F(MainWindowTest, ABadControlsFileIsShownAndTheWindowStaysIdle)
{
    WriteFile("controls.txt", "87\n65\nleft\n");
    form->StartClicked();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "controls.txt, line 3: player 1's \"Turn right\" key should be a number, found \"left\"");
    EXPECT_TRUE(Game().over);
    // With the start refused, both timers' work must still run on an idle window.
    Tick();
    form->RedrawTimerFired();
}

// A tick is 10 on the clock, so 999 ticks reach start + 9990 and the thousandth reaches 10000.
// Stopping one tick short shows that the log line is still there and that this last tick both
// clears it and adds the obstacle.
TEST_F(MainWindowTest, TheFirstPeriodicObstacleArrivesAfterTenSecondsAndClearsTheLog)
{
    form->StartClicked();
    const std::int32_t start = Context().clock;
    const std::int32_t obstacles = Game().obstacles->GetParticleDelList().Size();
    Press(Qt::Key_F1);
    Release(Qt::Key_F1);
    while (Context().clock < start + 9990)
        Tick();
    EXPECT_TRUE(form->log_view->toPlainText().contains("Key id: 112"));
    Tick();
    EXPECT_EQ(Context().clock - start, 10000);
    EXPECT_TRUE(form->log_view->toPlainText().isEmpty());
    EXPECT_EQ(Game().obstacles->GetParticleDelList().Size(), obstacles + 1);
}

TEST_F(MainWindowTest, SidePanelShowsRankedRowsADeadRowAndTheCountdown)
{
    form->StartClicked();
    const DL_PARTICLE& obstacles = Game().obstacles->GetParticleDelList();
    for (auto* n = obstacles.First(); n; DL_PARTICLE::Next(n))
        DL_PARTICLE::GetElement(n)->KillMe();  // nothing covers player 1's disc
    // Puts the players at x 60, 180, 300 and 420 with no speed, far enough apart that no disc
    // covers another when the arena is sampled.
    for (std::int32_t i = 0; i < 4; ++i) {
        Game().Player(i)->pos = TVector2(60 + 120 * i, 250);
        Game().Player(i)->vel = TVector2(0, 0);
    }
    Game().Player(0)->health = 100;
    Game().Player(1)->health = 60;
    Game().Player(2)->health = 60;
    Game().Player(3)->KillMe();
    Tick();
    form->Redraw();
    const QImage& panel = form->panel_view->Image();
    // With rows of 90 pixels, y 20, 110, 200 and 300 fall in rows 1 to 4. Health 100 leads and
    // gets the bright colour; the two players tied at 60 must share the duller one.
    EXPECT_EQ(At(panel, 180, 20), RGBToColor(240, 240, 180));
    EXPECT_EQ(At(panel, 180, 110), RGBToColor(190, 190, 160));
    EXPECT_EQ(At(panel, 180, 200), RGBToColor(190, 190, 160));
    EXPECT_EQ(At(panel, 100, 300), 0);                         // dead: a black row
    EXPECT_EQ(At(panel, 100, 365), RGBToColor(0, 255, 0));     // countdown, just reset
    EXPECT_EQ(At(panel, 100, 380), RGBToColor(255, 255, 255)); // below the bar
    const QImage& arena = form->arena_view->Image();
    // Read after the tick, which may have moved the player. Arena coordinates are picture pixels,
    // so rounding is the only conversion needed.
    const TVector2 p = Game().Player(0)->pos;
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
    const QImage& panel = form->panel_view->Image();
    const TColor frame = RGBToColor(128, 128, 128);
    EXPECT_EQ(At(panel, 100, 225), 0);  // each black
    EXPECT_EQ(At(panel, 100, 315), 0);
    // Row 3 ends at y 269 and row 4 begins at y 270. Without grey on both lines the two black rows
    // would run together into one.
    EXPECT_EQ(At(panel, 100, 269), frame);  // and framed where they meet
    EXPECT_EQ(At(panel, 100, 270), frame);
    EXPECT_EQ(At(panel, 0, 225), frame);
}

TEST_F(MainWindowTest, OptionsButtonPausesARunningGameAndResumesIt)
{
    form->StartClicked();
    std::int32_t clock_inside = -1;
    // The hook stands in for the real window, so OptionsClicked runs this code at the moment the
    // window would be open.
    form->show_options = [&] {
        const std::int32_t t = Context().clock;
        // Real time has to pass before the timer fires, or a clock that was still running could
        // show no change either.
        QTest::qWait(30);
        form->TickTimerFired();  // the loop's timer, firing behind the window
        clock_inside = Context().clock - t;
    };
    const std::int32_t before = Context().clock;
    form->OptionsClicked();
    EXPECT_EQ(clock_inside, 0);
    EXPECT_FALSE(Game().over);
    // The time spent in the window is not caught up on return.
    EXPECT_EQ(Context().clock, before);
    QTest::qWait(30);
    form->TickTimerFired();  // and the game runs on
    // Only greater, not an exact value, because how far the clock gets depends on how long the
    // wait really took.
    EXPECT_GT(Context().clock, before);

    form->StopClicked();
    form->OptionsClicked();
    EXPECT_TRUE(Game().over);  // idle stays idle
}

// Destroys the window in mid-game, with a bullet in flight and a bullet event still queued. The
// new options.txt shows that closing saved the options with those still pending.
TEST_F(MainWindowTest, ClosingDuringAGameWritesTheOptionsAndDropsPendingEvents)
{
    form->StartClicked();
    Game().shots->AddParticle(Game().LaunchBullet(0));
    Game().bullet_events.Push(std::make_unique<TBulletInfo>(1, 5));
    std::filesystem::remove("options.txt");
    form.reset();
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
}

TEST_F(MainWindowTest, ABadOptionsFileAtStartIsReportedKeptAndTheGameIdles)
{
    // The window is closed before the bad file is written, so closing cannot replace it, and
    // Open() then reads it as a fresh start would.
    form.reset();
    WriteFile("options.txt", "Ada\r\n500\r\nfive\r\n");
    Open();
    // Runs pending events first, so the error may be reported from the event loop as well as from
    // Open() itself.
    QApplication::processEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "options.txt, line 3: \"five\" is not a number. Players 1 to 4 take the default options. "
                         "Your file was kept as \"options.txt.bak\".");
    // The copy must match byte for byte, line ends included, so that the player can repair it.
    EXPECT_EQ(ReadFile("options.txt.bak"), "Ada\r\n500\r\nfive\r\n");
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(form->Loop().Options()[0].name, "Ruby");  // the record that could not be read
    // The game plays with the defaults, and the next save keeps the .bak.
    form->StartClicked();
    EXPECT_FALSE(Game().over);
    form->StopClicked();
    EXPECT_EQ(ReadFile("options.txt.bak"), "Ada\r\n500\r\nfive\r\n");
}

TEST_F(MainWindowTest, WithoutAWeaponsFileOrWithAnEmptyOneStartSaysOnceThatTheBuiltInWeaponsPlay)
{
    const struct {
        std::optional<std::string> bytes;  // absent: no file
        const char* note;
    } cases[] = {
        {std::nullopt, "weapons.txt was not found: the game plays with its built-in weapons"},
        {" \r\n", "weapons.txt is empty: the game plays with its built-in weapons"},
    };
    std::vector<QString> notes;
    // A copy of the shared reporter. The replacement refers to the local vector of notes, so the
    // old one has to be back before this test ends.
    const auto saved = TMainWindow::NoteReporter();
    TMainWindow::NoteReporter() = [&notes](const QString& text) { notes.push_back(text); };
    for (const auto& c : cases) {
        notes.clear();
        form.reset();
        std::filesystem::remove("weapons.txt");
        if (c.bytes)
            WriteFile("weapons.txt", *c.bytes);
        Open();
        form->StartClicked();
        // The second start is what tests "once": the count below would be 2 if each start gave the
        // note.
        form->StartClicked();
        EXPECT_EQ(notes.size(), 1u) << c.note;
        // The empty check guards notes[0]. EXPECT is used because a failed ASSERT would leave the
        // test at once and skip restoring the reporter.
        EXPECT_TRUE(!notes.empty() && notes[0].startsWith(c.note)) << c.note;
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(Game().over);
    }
    TMainWindow::NoteReporter() = saved;
}

TEST_F(MainWindowTest, HeldKeysAreLetGoWhenAnotherProgramTakesTheKeyboard)
{
    form->StartClicked();
    Press(Qt::Key_D);  // player 1 turns right
    Press(Qt::Key_Up);
    ASSERT_TRUE(KeyHeld(68));
    // Emits the application's signal by name, as if the window system had reported the change.
    // Becoming active must not drop the held keys: the turn measured after the tick proves D still
    // counts.
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    Tick();
    const double turned = Game().Player(0)->rot;
    EXPECT_GT(turned, 0.0);
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    // Codes 68 and 38 are D and Up. The release of a key goes to whichever program has the
    // keyboard, so both must be freed here or they would stay held.
    EXPECT_FALSE(KeyHeld(68));
    EXPECT_FALSE(KeyHeld(38));
    Tick();
    EXPECT_EQ(Game().Player(0)->rot, turned);  // no longer spinning
}

TEST_F(MainWindowTest, AKeyLetGoWhileTheOptionsWindowIsOpenIsLetGoInTheGame)
{
    form->StartClicked();
    Press(Qt::Key_D);  // player 1 turns right
    // A child of the main window but living on the stack. It is destroyed at the end of the test,
    // before the fixture's form, and so is not deleted twice.
    TOptionsWindow options(form.get(), form->Loop().Options());
    form->show_options = [&options] {
        // Fires once exec() is running. The release then goes to the options window, not the main
        // one, and Escape closes the window so that exec() returns.
        QTimer::singleShot(0, &options, [&options] {
            QTest::keyRelease(&options, Qt::Key_D);
            QTest::keyClick(&options, Qt::Key_Escape);
        });
        options.exec();
    };
    form->OptionsClicked();
    EXPECT_FALSE(KeyHeld(68));
    const double rot = Game().Player(0)->rot;
    Tick();
    EXPECT_EQ(Game().Player(0)->rot, rot);  // no longer spinning
}

TEST_F(MainWindowTest, AKeyLetGoWhileTheMessageIsOpenIsLetGoInTheGame)
{
    form->StartClicked();
    Press(Qt::Key_Up);
    TMessageWindow popup(form.get(), QStringLiteral("And the winner is: \rRuby"));
    popup.show();
    // The message window receives this release and has to pass it on, since the main window never
    // sees the event.
    QTest::keyRelease(&popup, Qt::Key_Up);
    EXPECT_FALSE(KeyHeld(38));
}

TEST_F(MainWindowTest, RepeatsOfAHeldKeyAreIgnored)
{
    form->StartClicked();
    Press(Qt::Key_Q);  // player 1 changes weapon
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form.get(), &repeat);
    }
    Tick();
    // One real press and three repeats must count as one step, from weapon 0 to 1, and as one line
    // in the log.
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
    EXPECT_EQ(form->log_view->toPlainText(), "Key id: 81");
}

// The same rule as for the options window: 30 ms pass and the timer fires while the window is
// open, yet the clock stands still.
TEST_F(MainWindowTest, ControlsButtonPausesARunningGameAndResumesIt)
{
    form->StartClicked();
    std::int32_t clock_inside = -1;
    form->show_controls = [&] {
        const std::int32_t t = Context().clock;
        QTest::qWait(30);
        form->TickTimerFired();
        clock_inside = Context().clock - t;
    };
    form->ControlsClicked();
    EXPECT_EQ(clock_inside, 0);
    EXPECT_FALSE(Game().over);
}

TEST_F(MainWindowTest, LosingTheKeyboardPausesUnlessTheSettingsSayNot)
{
    form->StartClicked();
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    // The pause takes effect in the tick after the focus is lost, and P ends it the same way.
    Tick();
    EXPECT_TRUE(Game().paused);
    Press(Qt::Key_P);
    Release(Qt::Key_P);
    Tick();
    EXPECT_FALSE(Game().paused);

    TSettings settings = form->Settings();
    settings.pause_on_focus_loss = false;
    EXPECT_EQ(form->ApplySettings(settings), "");
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    Tick();
    EXPECT_FALSE(Game().paused);
    // Opening a new window shows that the setting was read back from the file and did not just
    // live on in the old one.
    form.reset();
    Open();  // the setting is kept in settings.ini
    EXPECT_FALSE(form->Settings().pause_on_focus_loss);
}

TEST_F(MainWindowTest, ThePausedArenaSaysHowToResume)
{
    form->StartClicked();
    Press(Qt::Key_Pause);
    Tick();
    ASSERT_TRUE(Game().paused);
    const std::int32_t time = Context().clock;
    // Ticks still run during a pause but leave the clock where it is.
    Tick();
    EXPECT_EQ(Context().clock, time);
    form->RedrawTimerFired();
    // The note's white box with its black frame in the middle of the arena.
    const QImage& arena = form->arena_view->Image();
    // The note is a box 300 x 40 in the centre. Its left edge is at (527 - 300) / 2 = 113, sampled
    // at half height, y 258, for the frame; the point (118, 241) lies just inside the top left
    // corner, away from the frame.
    EXPECT_EQ(At(arena, (527 - 300) / 2, 517 / 2), RGBToColor(0, 0, 0));
    EXPECT_EQ(At(arena, (527 - 300) / 2 + 5, (517 - 40) / 2 + 3), RGBToColor(255, 255, 255));
}

TEST_F(MainWindowTest, ALargerWindowScalesTheWholePictureAndKeepsTheArenaCrisp)
{
    form->show();
    // Exactly twice 734 x 528, so each rectangle doubles: the arena's (1, 3, 527, 517) becomes (2,
    // 6, 1054, 1034).
    form->resize(1468, 1056);
    QApplication::processEvents();
    EXPECT_EQ(form->arena_view->geometry(), QRect(2, 6, 1054, 1034));
    EXPECT_EQ(form->start_button->geometry(), QRect(1266, 6, 202, 74));
    EXPECT_EQ(form->arena_view->Image().size(), QSize(527, 517));  // the world keeps its size
    // The factor 1.9 instead of 2 leaves room for rounding of the font size.
    EXPECT_GT(form->start_button->font().pointSizeF(), QApplication::font().pointSizeF() * 1.9);

    form->StartClicked();
    form->RedrawTimerFired();
    const QImage shown = form->arena_view->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1054, 1034));
    const QImage& picture = form->arena_view->Image();
    int same = 0;
    for (int y = 0; y < 517; y += 7)
        for (int x = 0; x < 527; x += 7) {
            const QRgb c = picture.pixel(x, y);
            // Adds 1 when two opposite corners of the 2 x 2 block have the picture's colour, else
            // 0. Blended scaling would change them near edges.
            same += shown.pixel(2 * x, 2 * y) == c && shown.pixel(2 * x + 1, 2 * y + 1) == c;
        }
    // Steps of 7 give 76 columns (0 to 525) and 74 rows (0 to 511).
    EXPECT_EQ(same, 76 * 74);  // every arena pixel a whole 2 x 2 block
}

TEST_F(MainWindowTest, F11TogglesFullScreenUnlessAPlayerUsesIt)
{
    form->show();
    Press(Qt::Key_F11);
    Release(Qt::Key_F11);
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    Press(Qt::Key_F11);
    Release(Qt::Key_F11);
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);

    form->StartClicked();
    // A player's key outranks the window's own use of it: the same press now changes the weapon
    // and leaves the window as it was.
    Bind(0, CONTROL_WEAPON, 122);  // F11 changes player 1's weapon
    Press(Qt::Key_F11);
    Tick();
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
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
    // Full screen must not overwrite the remembered width, so that leaving it can return to the
    // 1000 pixels set before.
    EXPECT_EQ(form->Settings().window_width, 1000);
}

TEST_F(MainWindowTest, MMutesAndUnmutesTheSoundUnlessAPlayerUsesIt)
{
    Press(Qt::Key_M);
    Release(Qt::Key_M);
    EXPECT_TRUE(form->Settings().muted);
    Press(Qt::Key_M);
    Release(Qt::Key_M);
    EXPECT_FALSE(form->Settings().muted);

    // No game is running in this test, so the binding alone is enough to take M away from the
    // sound.
    Bind(2, CONTROL_FIRE, 77);  // M fires for player 3
    Press(Qt::Key_M);
    EXPECT_FALSE(form->Settings().muted);
}

TEST_F(MainWindowTest, OnAHighDensityScreenTheArenaIsDrawnSharp)
{
    form->StartClicked();
    form->RedrawTimerFired();
    // The arena as a screen of device pixel ratio 2 shows it.
    QImage screen(2 * 527, 2 * 517, QImage::Format_RGB32);
    // With ratio 2 the 1054 x 1034 image counts as 527 x 517 to the painter, so the view draws at
    // its normal size onto twice as many pixels.
    screen.setDevicePixelRatio(2.0);
    form->arena_view->render(&screen);
    const QImage& picture = form->arena_view->Image();
    int blocks = 0;
    for (int y = 0; y < 517; y += 7)
        for (int x = 0; x < 527; x += 7) {
            const QRgb c = picture.pixel(x, y);
            // Three of the block's four pixels are compared; the one to the right catches blending
            // across columns.
            blocks += screen.pixel(2 * x, 2 * y) == c && screen.pixel(2 * x + 1, 2 * y + 1) == c &&
                      screen.pixel(2 * x + 1, 2 * y) == c;
        }
    EXPECT_EQ(blocks, 76 * 74);  // every pixel a whole 2 x 2 block: nothing blended
}
