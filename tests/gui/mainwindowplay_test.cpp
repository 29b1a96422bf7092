// The main window, driven headless: a game started, played, won and
// stopped, the options written, the files it reads told when they are bad,
// and a game that stands still while a window is open over it.

#include "game/bulletinfo.h"
#include "core/particleworld.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "app/desktop/messagewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>

// Plays whole games through the window: starting, winning, stopping, pausing behind other windows,
// and starting with bad or absent files. Tick() moves the game's clock by 10, whereas
// TickTimerFired() does what the real timer would, so tests that use it first wait a little real
// time. Windows that block are handled by a callback queued beforehand, or replaced through the
// show_options and show_controls hooks. Errors land in the fixture's list, where their exact
// wording is compared.
TEST_F(MainWindowTest, StartBuildsAWorldAndTheClockRuns)
{
    QTest::mouseClick(Child<QPushButton>("start"), Qt::LeftButton);
    EXPECT_FALSE(Game().over);
    ASSERT_NE(Game().world, nullptr);
    EXPECT_EQ(Game().world->GetParticleDelList().Size(), 15);
    EXPECT_EQ(Game().world->Groups().Size(), 5);
    Tick();
    // The idle clock stood at 42, and one tick adds 10.
    EXPECT_EQ(Context().clock, 52);
}

TEST_F(MainWindowTest, StopWritesTheOptionsFile)
{
    form->StartClicked();
    // Removed first, so that the file read below can only have been written by Stop.
    std::filesystem::remove("options.txt");
    QTest::mouseClick(Child<QPushButton>("stop"), Qt::LeftButton);
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(ReadFile("options.txt").substr(0, 6), "Ruby\r\n");
}

TEST_F(MainWindowTest, TheLastPlayerStandingIsAnnouncedThenTheGameEnds)
{
    form->StartClicked();
    for (int i : {0, 1, 3})
        Game().Player(i)->KillMe();
    // This tick takes in the deaths. The winner is announced by the next one, which blocks until
    // the message is closed.
    Tick();

    QString text;
    bool ignored_keys = false;
    // It must be queued before the second Tick(), because it runs inside the message's own event
    // loop while that call is blocked.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<TMessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->windowTitle(), "Message");
        EXPECT_EQ(popup->objectName(), "message");
        ExpectEachNamedOnce(popup);
        text = Named<QLabel>(popup, "text")->text();
        // A player still hammering a key does not close it unseen.
        QTest::keyClick(popup, Qt::Key_Return);
        QTest::keyClick(Named<QPushButton>(popup, "ok"), Qt::Key_Space);
        // Stored here and checked after the tick, since the click below closes the window.
        ignored_keys = popup->isVisible();
        EXPECT_EQ(form->Game().Phase(), TGamePhase::OVER);  // nothing runs behind it
        QTest::mouseClick(Named<QPushButton>(popup, "ok"), Qt::LeftButton);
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
        // Waits out the time in which keys are ignored, plus 100 ms to spare.
        QTest::qWait(TMessageWindow::KEY_GUARD_MS + 100);
        QTest::keyClick(Named<QPushButton>(popup, "ok"), Qt::Key_Space);
        closed = !popup->isVisible();
        // If the key did not close it, the window is closed here, so ShowMessage() returns and the
        // test fails instead of hanging.
        if (!closed)
            popup->reject();
    });
    form->ShowMessage("Hello\rthere");
    EXPECT_TRUE(closed);
}

TEST_F(MainWindowTest, TheFirstPeriodicObstacleArrivesAfterTenSecondsAndClearsTheLog)
{
    form->StartClicked();
    const std::int32_t start = Context().clock;
    const std::int32_t obstacles = Game().obstacles->GetParticleDelList().Size();
    // Puts a line in the log, so that its clearing can be seen.
    Press(Qt::Key_F1);
    Release(Qt::Key_F1);
    // Stops at 9990, one tick short of ten seconds, where the log must still hold its line. The
    // single tick after it reaches 10000.
    while (Context().clock < start + 9990)
        Tick();
    EXPECT_TRUE(form->LogText().contains("Key id: 112"));
    Tick();
    EXPECT_EQ(Context().clock - start, 10000);
    EXPECT_TRUE(form->LogText().isEmpty());
    EXPECT_EQ(Game().obstacles->GetParticleDelList().Size(), obstacles + 1);
}

TEST_F(MainWindowTest, OptionsButtonPausesARunningGameAndResumesIt)
{
    form->StartClicked();
    // Starts at -1, so the check for 0 also fails if the hook is never called.
    std::int32_t clock_inside = -1;
    form->show_options = [&] {
        const std::int32_t t = Context().clock;
        QTest::qWait(30);
        form->TickTimerFired();  // the loop's timer, firing behind the window
        clock_inside = Context().clock - t;
    };
    const std::int32_t before = Context().clock;
    form->OptionsClicked();
    EXPECT_EQ(clock_inside, 0);
    EXPECT_FALSE(Game().over);
    // The time spent in the window is not caught up afterwards either.
    EXPECT_EQ(Context().clock, before);
    QTest::qWait(30);
    form->TickTimerFired();  // and the game runs on
    EXPECT_GT(Context().clock, before);

    form->StopClicked();
    form->OptionsClicked();
    EXPECT_TRUE(Game().over);  // idle stays idle
}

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

TEST_F(MainWindowTest, ClosingDuringAGameWritesTheOptionsAndDropsPendingEvents)
{
    form->StartClicked();
    // A shot in flight and a bullet event still in the queue are left for the window's destruction
    // to deal with.
    Game().shots->AddParticle(Game().LaunchBullet(0));
    Game().bullet_events.Push(std::make_unique<TBulletInfo>(1, 5));
    std::filesystem::remove("options.txt");
    form.reset();
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
}

TEST_F(MainWindowTest, ABadControlsFileIsShownAndTheWindowStaysIdle)
{
    WriteFile("controls.txt", "87\n65\nleft\n");
    form->StartClicked();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "controls.txt, line 3: player 1's \"Turn right\" key should be a number, found \"left\"");
    EXPECT_TRUE(Game().over);
    // After a refused start, a tick and a redraw must still run through.
    Tick();
    form->RedrawTimerFired();
}

TEST_F(MainWindowTest, ABadOptionsFileAtStartIsReportedKeptAndTheGameIdles)
{
    form.reset();
    // Written while no window exists, because the options are read when Open() creates the next
    // one.
    WriteFile("options.txt", "Ada\r\n500\r\nfive\r\n");
    Open();
    // Lets whatever the new window queued run before the errors are counted.
    QApplication::processEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "options.txt, line 3: \"five\" is not a number. Players 1 to 4 take the default options. "
                         "Your file was kept as \"options.txt.bak\".");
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
    // This is a copy, and the test must put it back itself: TearDown() restores only the error
    // reporter and the seed source, and the replacement refers to a local list.
    const auto saved = TMainWindow::NoteReporter();
    TMainWindow::NoteReporter() = [&notes](const QString& text) { notes.push_back(text); };
    for (const auto& c : cases) {
        notes.clear();
        form.reset();
        // In the second round the file is already gone, which remove() accepts without an error.
        std::filesystem::remove("weapons.txt");
        if (c.bytes)
            WriteFile("weapons.txt", *c.bytes);
        Open();
        form->StartClicked();
        // Starting again with the same window must not repeat the note.
        form->StartClicked();
        EXPECT_EQ(notes.size(), 1u) << c.note;
        // The list is checked for being empty first, because a failed EXPECT does not stop the
        // test and notes[0] would then read past the end.
        EXPECT_TRUE(!notes.empty() && notes[0].startsWith(c.note)) << c.note;
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(Game().over);
    }
    TMainWindow::NoteReporter() = saved;
}
