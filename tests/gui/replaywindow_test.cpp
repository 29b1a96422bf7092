// Watching a recorded game in the main window: the Replays window lists it,
// Watch puts it in the arena with the transport bar, the bar and the keys
// move through it, and its end is the recorded end, bit for bit.

#include "game/statehash.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "formats/replayfolder.h"
#include "formats/replayreader.h"
#include "app/desktop/replayswindow.h"
#include "app/desktop/bitmapview.h"
#include "app/desktop/framepainter.h"
#include "playing/replaywatch.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

class ReplayWindowTest : public MainWindowTest {
protected:
    // The timer's work until the watch stands at its target.
    void ReachTarget()
    {
        for (std::int32_t n = 0; n < 100000 && form->Watch() && form->Watch()->Seeking(); ++n)
            form->TickTimerFired();
        ASSERT_FALSE(form->Watch()->Seeking());
    }
    // The picture of the game as it stands, drawn afresh: what the window
    // must show.
    void ExpectTheWindowShowsTheGameAsItStands()
    {
        form->RedrawTimerFired();
        QImage panel(form->PanelPicture().size(), form->PanelPicture().format());
        QImage arena(form->ArenaPicture().size(), form->ArenaPicture().format());
        TFramePainter fresh(panel, arena);
        fresh.DrawWorld(form->Game().State());
        fresh.DrawHeld(form->Game().State(), form->Watch()->LastFrame());
        EXPECT_TRUE(form->ArenaPicture() == arena) << "the arena shows another tick";
        EXPECT_TRUE(form->PanelPicture() == panel) << "the side panel shows another tick";
    }
    // A game of four computer players, stopped after ticks ticks.
    void PlayAndStop(std::int32_t ticks)
    {
        TSettings s = form->Settings();
        s.seats = {TBotLevel::HARD, TBotLevel::NORMAL, TBotLevel::NORMAL, TBotLevel::EASY};
        ASSERT_EQ(form->ApplySettings(s), "");
        form->StartClicked();
        // A game won ends with its message, which the test closes.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* message = QApplication::activeModalWidget())
                message->close();
        });
        closer.start(20);
        for (std::int32_t t = 0; t < ticks && !Game().over; ++t)
            Tick();
        QTest::mouseClick(Child<QPushButton>("stop"), Qt::LeftButton);
        ASSERT_TRUE(Game().over);
    }
};

TEST_F(ReplayWindowTest, ARecordedGameIsListedWatchedMovedThroughAndEndsAsRecorded)
{
    PlayAndStop(1200);
    const std::vector<TReplayFile> files = ListReplays(ReplaysFolder());
    ASSERT_EQ(files.size(), 1u);
    const TReplay replay = ReadReplayFile(files[0].path);
    ASSERT_TRUE(replay.end);

    TReplaysWindow list(form.get(), ReplaysFolder());
    list.on_watch = [this](const QString& file) { return form->WatchReplay(file); };
    const QTableWidget* table = Named<QTableWidget>(&list, "list");
    ExpectEachNamedOnce(&list);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 2)->text(), "(stopped)");
    EXPECT_EQ(table->item(0, 3)->text(), QString::fromStdString(TickTime(replay.Ticks())));
    auto* players = qobject_cast<QLabel*>(table->cellWidget(0, 1));
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->text().contains("Ruby"));
    QTest::mouseClick(Named<QPushButton>(&list, "watch"), Qt::LeftButton);

    ASSERT_NE(form->Watch(), nullptr);
    EXPECT_TRUE(Child<QPushButton>("play")->isVisibleTo(form.get()));
    EXPECT_FALSE(Child<QPushButton>("start")->isVisibleTo(form.get()));
    EXPECT_EQ(form->Watch()->Tick(), 0);
    EXPECT_EQ(Child<QLabel>("time")->text(), "0:00 / " + QString::fromStdString(TickTime(replay.Ticks())));
    EXPECT_EQ(form->Game().State().played_by[0], "Computer, Hard");

    // Space pauses and plays; played, real time moves it on.
    form->Watch()->Advance(200.0);
    EXPECT_EQ(form->Watch()->Tick(), 20);
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->Watch()->Paused());
    EXPECT_EQ(Child<QPushButton>("play")->text(), "Play");
    form->Watch()->Advance(200.0);
    EXPECT_EQ(form->Watch()->Tick(), 20);
    // A tick and five seconds, back and forth, by the keys and the buttons.
    Press(Qt::Key_Right);
    EXPECT_EQ(form->Watch()->Tick(), 21);
    QTest::mouseClick(Child<QPushButton>("forward five seconds"), Qt::LeftButton);
    EXPECT_EQ(form->Watch()->Tick(), 521);
    QTest::mouseClick(Child<QPushButton>("back one tick"), Qt::LeftButton);
    EXPECT_EQ(form->Watch()->Tick(), 520);
    QTest::mouseClick(Child<QPushButton>("faster"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>("speed")->text(), "2x");

    // The slider to its end, beyond the index: the bar says how far the way
    // there has come while the timer plays it, a slice between frames; then
    // the recorded end, bit for bit.
    Child<QSlider>("position")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(form->Watch()->Tick(), 0);
    Child<QSlider>("position")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(form->Watch()->Seeking());
    EXPECT_EQ(form->Watch()->Tick(), 0);
    const QString going = Child<QLabel>("time")->text();
    EXPECT_TRUE(going.startsWith("Going to " + QString::fromStdString(TickTime(replay.Ticks())) + ": "))
        << going.toStdString();
    EXPECT_EQ(Child<QSlider>("position")->value(), replay.Ticks());
    ReachTarget();
    EXPECT_EQ(form->Watch()->Tick(), replay.Ticks());
    EXPECT_EQ(StateHash(form->Game().State()), replay.end->state_hash);
    EXPECT_TRUE(form->Watch()->AtEnd());

    // Stop: the idle window again, its buttons back, the game idle.
    QTest::mouseClick(Child<QPushButton>("stop watching"), Qt::LeftButton);
    EXPECT_EQ(form->Watch(), nullptr);
    EXPECT_TRUE(Child<QPushButton>("start")->isVisibleTo(form.get()));
    EXPECT_FALSE(Child<QPushButton>("play")->isVisibleTo(form.get()));
    EXPECT_EQ(form->Game().Phase(), TGamePhase::IDLE);
    EXPECT_EQ(ListReplays(ReplaysFolder()).size(), 1u);  // watching records nothing
}

// A game won: its last tick has the winner alone, and reaching it, by the
// slider or by Page Down, draws it; the watch also stays live on the way
// there, and Escape stops it.
TEST_F(ReplayWindowTest, ReachingTheEndOfAWonGameDrawsItsLastTick)
{
    PlayAndStop(30000);
    const TReplay replay = ReadReplayFile(ListReplays(ReplaysFolder())[0].path);
    ASSERT_TRUE(replay.end);
    ASSERT_GE(replay.end->winner, 0);
    ASSERT_GT(replay.Ticks(), 2 * TReplayWatch::INDEX_EVERY);
    ASSERT_TRUE(form->WatchReplay(QString::fromStdString(ListReplays(ReplaysFolder())[0].path.string())));
    form->Watch()->SetPaused(true);

    Child<QSlider>("position")->triggerAction(QAbstractSlider::SliderToMaximum);
    ReachTarget();
    ASSERT_TRUE(form->Watch()->AtEnd());
    ASSERT_EQ(form->Game().Phase(), TGamePhase::OVER);
    ExpectTheWindowShowsTheGameAsItStands();
    EXPECT_TRUE(Child<QLabel>("time")->text().endsWith(
        QString::fromStdString(replay.header.setup.players[replay.end->winner].name) + " won"));

    // Five seconds back, and Page Down to the end again.
    Press(Qt::Key_PageUp);
    ReachTarget();
    ExpectTheWindowShowsTheGameAsItStands();
    Press(Qt::Key_PageDown);
    ReachTarget();
    EXPECT_TRUE(form->Watch()->AtEnd());
    ExpectTheWindowShowsTheGameAsItStands();

    // On a way not yet indexed, Escape stops the watch at once.
    form->StopWatching();
    ASSERT_TRUE(form->WatchReplay(QString::fromStdString(ListReplays(ReplaysFolder())[0].path.string())));
    Child<QSlider>("position")->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_TRUE(form->Watch()->Seeking());
    form->TickTimerFired();
    Press(Qt::Key_Escape);
    EXPECT_EQ(form->Watch(), nullptr);
    EXPECT_EQ(form->Game().Phase(), TGamePhase::IDLE);
}

TEST_F(ReplayWindowTest, AFileThatIsNoReplayIsRefusedWithItsName)
{
    std::ofstream("notes.replay") << "just some words\n";
    EXPECT_FALSE(form->WatchReplay("notes.replay"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "notes.replay: it is not a replay");
    EXPECT_EQ(form->Watch(), nullptr);
    EXPECT_TRUE(Child<QPushButton>("start")->isVisibleTo(form.get()));
}

TEST_F(ReplayWindowTest, KeepMovesAReplayOutOfReachOfThePruningAndDeleteAsksFirst)
{
    PlayAndStop(50);
    TReplaysWindow list(form.get(), ReplaysFolder());
    list.show();
    const QTableWidget* table = Named<QTableWidget>(&list, "list");
    ASSERT_EQ(table->rowCount(), 1);
    const auto players_width = [table] { return table->columnWidth(1); };
    const int before = players_width();
    QTest::mouseClick(Named<QPushButton>(&list, "keep"), Qt::LeftButton);
    EXPECT_EQ(table->item(0, 4)->text(), "kept");
    // The list filled again keeps its shape: the players' column as wide
    // as before, and wide enough for every name.
    QApplication::processEvents();
    EXPECT_GE(players_width(), before - table->columnWidth(4));
    EXPECT_GE(players_width(), table->cellWidget(0, 1)->sizeHint().width());
    EXPECT_EQ(Named<QPushButton>(&list, "keep")->text(), "Don't keep");
    ASSERT_TRUE(ListReplays(ReplaysFolder())[0].kept);
    bool asked = false;
    const auto saved = TReplaysWindow::Confirm();
    TReplaysWindow::Confirm() = [&](const QString&) { return asked = true, false; };
    QTest::mouseClick(Named<QPushButton>(&list, "delete"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(table->rowCount(), 1);  // said no
    TReplaysWindow::Confirm() = [](const QString&) { return true; };
    QTest::mouseClick(Named<QPushButton>(&list, "delete"), Qt::LeftButton);
    TReplaysWindow::Confirm() = saved;
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(ListReplays(ReplaysFolder()).empty());
}

// The question before a replay is deleted has No for the answer Enter
// gives: a key pressed in passing deletes nothing.
TEST_F(ReplayWindowTest, DeleteAsksWithNoForTheAnswerEnterGives)
{
    PlayAndStop(50);
    TReplaysWindow list(form.get(), ReplaysFolder());
    const QTableWidget* table = Named<QTableWidget>(&list, "list");
    ASSERT_EQ(table->rowCount(), 1);
    std::optional<QMessageBox::StandardButton> answer_of_enter;
    QTimer::singleShot(0, [&answer_of_enter] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        answer_of_enter = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(Named<QPushButton>(&list, "delete"), Qt::LeftButton);
    ASSERT_TRUE(answer_of_enter.has_value()) << "no question was asked";
    EXPECT_EQ(*answer_of_enter, QMessageBox::No);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(ListReplays(ReplaysFolder()).size(), 1u);
}

// Watching changes no file: the options are not written again when a
// replay is opened over an idle game, nor when it is left.
TEST_F(ReplayWindowTest, WatchingWritesNoFile)
{
    PlayAndStop(50);
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time("options.txt", long_ago);
    const std::string before = ReadFile("options.txt");
    ASSERT_TRUE(form->WatchReplay(QString::fromStdString(ListReplays(ReplaysFolder())[0].path.string())));
    form->Watch()->Advance(500.0);
    QTest::mouseClick(Child<QPushButton>("stop watching"), Qt::LeftButton);
    EXPECT_EQ(std::filesystem::last_write_time("options.txt"), long_ago);
    EXPECT_EQ(ReadFile("options.txt"), before);
}
