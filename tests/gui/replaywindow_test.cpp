// Watching a recorded game in the main window: the Replays window lists it,
// Watch puts it in the arena with the transport bar, the bar and the keys
// move through it, and its end is the recorded end, bit for bit.

#include "game/statehash.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "replays/replayfolder.h"
#include "replays/replayreader.h"
#include "replays/replaysform.h"
#include "shell/replaywatch.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <fstream>

class ReplayWindowTest : public MainWindowTest {
protected:
    // A game of four computer players, stopped after ticks ticks.
    void PlayAndStop(std::int32_t ticks)
    {
        TSettings s = form->Settings();
        s.seats = {TBotLevel::HARD, TBotLevel::NORMAL, TBotLevel::NORMAL, TBotLevel::EASY};
        ASSERT_EQ(form->ApplySettings(s), "");
        form->Button2Click();
        for (std::int32_t t = 0; t < ticks && !END_GAME; ++t)
            Tick();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        ASSERT_TRUE(END_GAME);
    }
};

TEST_F(ReplayWindowTest, ARecordedGameIsListedWatchedMovedThroughAndEndsAsRecorded)
{
    PlayAndStop(900);
    const std::vector<TReplayFile> files = ListReplays(ReplaysFolder());
    ASSERT_EQ(files.size(), 1u);
    const TReplay replay = ReadReplayFile(files[0].path);
    ASSERT_TRUE(replay.end);

    TReplaysForm list(form.get(), ReplaysFolder());
    list.on_watch = [this](const QString& file) { return form->WatchReplay(file); };
    ASSERT_EQ(list.Table()->rowCount(), 1);
    EXPECT_EQ(list.Table()->item(0, 2)->text(), "(stopped)");
    EXPECT_EQ(list.Table()->item(0, 3)->text(), QString::fromStdString(TickTime(replay.Ticks())));
    auto* players = qobject_cast<QLabel*>(list.Table()->cellWidget(0, 1));
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->text().contains("Ruby"));
    QTest::mouseClick(list.WatchButton(), Qt::LeftButton);

    ASSERT_NE(form->Watch(), nullptr);
    const TForm1::TWatchBar& bar = form->WatchBar();
    EXPECT_TRUE(bar.play->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Button2->isVisibleTo(form.get()));
    EXPECT_EQ(form->Watch()->Tick(), 0);
    EXPECT_EQ(bar.time->text(), "0:00 / " + QString::fromStdString(TickTime(replay.Ticks())));
    EXPECT_EQ(PLAYED_BY[0], "Computer, Hard");

    // Space pauses and plays; played, real time moves it on.
    form->Watch()->Advance(200.0);
    EXPECT_EQ(form->Watch()->Tick(), 20);
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->Watch()->Paused());
    EXPECT_EQ(bar.play->text(), "Play");
    form->Watch()->Advance(200.0);
    EXPECT_EQ(form->Watch()->Tick(), 20);
    // A tick and five seconds, back and forth, by the keys and the buttons.
    Press(Qt::Key_Right);
    EXPECT_EQ(form->Watch()->Tick(), 21);
    QTest::mouseClick(bar.forward5, Qt::LeftButton);
    EXPECT_EQ(form->Watch()->Tick(), 521);
    QTest::mouseClick(bar.back1, Qt::LeftButton);
    EXPECT_EQ(form->Watch()->Tick(), 520);
    QTest::mouseClick(bar.faster, Qt::LeftButton);
    EXPECT_EQ(bar.speed->text(), "2x");

    // The slider to its end: the recorded end, bit for bit.
    bar.slider->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(form->Watch()->Tick(), 0);
    bar.slider->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(form->Watch()->Tick(), replay.Ticks());
    EXPECT_EQ(StateHash(), replay.end->state_hash);
    EXPECT_TRUE(form->Watch()->AtEnd());

    // Stop: the idle window again, its buttons back, the game idle.
    QTest::mouseClick(bar.stop, Qt::LeftButton);
    EXPECT_EQ(form->Watch(), nullptr);
    EXPECT_TRUE(form->Button2->isVisibleTo(form.get()));
    EXPECT_FALSE(bar.play->isVisibleTo(form.get()));
    EXPECT_EQ(form->Game().State(), TGameState::IDLE);
    EXPECT_EQ(ListReplays(ReplaysFolder()).size(), 1u);  // watching records nothing
}

TEST_F(ReplayWindowTest, AFileThatIsNoReplayIsRefusedWithItsName)
{
    std::ofstream("notes.replay") << "just some words\n";
    EXPECT_FALSE(form->WatchReplay("notes.replay"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "notes.replay: it is not a replay");
    EXPECT_EQ(form->Watch(), nullptr);
    EXPECT_TRUE(form->Button2->isVisibleTo(form.get()));
}

TEST_F(ReplayWindowTest, KeepMovesAReplayOutOfReachOfThePruningAndDeleteAsksFirst)
{
    PlayAndStop(50);
    TReplaysForm list(form.get(), ReplaysFolder());
    ASSERT_EQ(list.Table()->rowCount(), 1);
    QTest::mouseClick(list.KeepButton(), Qt::LeftButton);
    EXPECT_EQ(list.Table()->item(0, 4)->text(), "kept");
    EXPECT_EQ(list.KeepButton()->text(), "Don't keep");
    ASSERT_TRUE(ListReplays(ReplaysFolder())[0].kept);
    bool asked = false;
    const auto saved = TReplaysForm::Confirm();
    TReplaysForm::Confirm() = [&](const QString&) { return asked = true, false; };
    QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(list.Table()->rowCount(), 1);  // said no
    TReplaysForm::Confirm() = [](const QString&) { return true; };
    QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
    TReplaysForm::Confirm() = saved;
    EXPECT_EQ(list.Table()->rowCount(), 0);
    EXPECT_TRUE(ListReplays(ReplaysFolder()).empty());
}
