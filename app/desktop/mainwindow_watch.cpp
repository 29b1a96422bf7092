// The main window's watching aspect: a replay in the arena and the side
// panel, with the transport bar in place of the buttons and the log.

#include "playing/computerplayer.h"
#include "game/game.h"
#include "view/gamedraw.h"
#include "game/world.h"
#include "formats/replayreader.h"
#include "app/desktop/replayswindow.h"
#include "app/desktop/bitmapview.h"
#include "app/desktop/framepainter.h"
#include "playing/gameloop.h"
#include "app/desktop/mainwindow.h"
#include "playing/replaywatch.h"
#include "app/desktop/scaledlayout.h"
#include "app/desktop/withname.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// The virtual-key codes the transport bar answers while a replay plays.
constexpr int kSpace = 32, kEscape = 27, kLeft = 37, kRight = 39, kPageUp = 33, kPageDown = 34;
constexpr std::int32_t kFiveSeconds = 500;

QPushButton* BarButton(QWidget* parent, const char* text, const char* name)
{
    auto* b = WithName(new QPushButton(QString::fromUtf8(text), parent), name);
    b->setFocusPolicy(Qt::NoFocus);  // Space belongs to the bar, not to a button
    b->hide();
    return b;
}

std::string SpeedText(double speed)
{
    if (speed == 0.25)
        return "0.25x";
    if (speed == 0.5)
        return "0.5x";
    return std::to_string(static_cast<int>(speed)) + "x";
}

} // namespace

void TMainWindow::MakeWatchBar()
{
    bar.stop = BarButton(this, "Stop", "stop watching");
    bar.play = BarButton(this, "Pause", "play");
    bar.back5 = BarButton(this, "-5 s", "back five seconds");
    bar.back1 = BarButton(this, "-1", "back one tick");
    bar.forward1 = BarButton(this, "+1", "forward one tick");
    bar.forward5 = BarButton(this, "+5 s", "forward five seconds");
    bar.slower = BarButton(this, "Slower", "slower");
    bar.faster = BarButton(this, "Faster", "faster");
    bar.speed = WithName(new QLabel(this), "speed");
    bar.speed->setAlignment(Qt::AlignCenter);
    bar.speed->hide();
    bar.slider = WithName(new QSlider(Qt::Horizontal, this), "position");
    bar.slider->setFocusPolicy(Qt::NoFocus);
    bar.slider->hide();
    bar.time = WithName(new QLabel(this), "time");
    bar.time->setAlignment(Qt::AlignCenter);
    bar.time->hide();
    // In the column of the buttons and the log, which it replaces.
    layout->Add(bar.stop, QRect(528, 3, 101, 30));
    layout->Add(bar.play, QRect(633, 3, 101, 30));
    layout->Add(bar.back5, QRect(528, 36, 50, 28));
    layout->Add(bar.back1, QRect(580, 36, 50, 28));
    layout->Add(bar.forward1, QRect(632, 36, 50, 28));
    layout->Add(bar.forward5, QRect(684, 36, 50, 28));
    layout->Add(bar.slower, QRect(528, 67, 70, 28));
    layout->Add(bar.speed, QRect(600, 67, 62, 28));
    layout->Add(bar.faster, QRect(664, 67, 70, 28));
    layout->Add(bar.slider, QRect(532, 98, 198, 18));
    layout->Add(bar.time, QRect(528, 117, 206, 18));
    const auto act = [this](QPushButton* b, auto what) {
        connect(b, &QPushButton::clicked, this, [this, what] {
            if (watch)
                Guarded([this, what] { what(*watch); });
            UpdateWatchBar();
            RedrawWatch();
        });
    };
    connect(bar.stop, &QPushButton::clicked, this, &TMainWindow::StopWatching);
    act(bar.play, [](TReplayWatch& w) { w.SetPaused(!w.Paused()); });
    act(bar.back5, [](TReplayWatch& w) { w.Move(-kFiveSeconds); });
    act(bar.back1, [](TReplayWatch& w) { w.Move(-1); });
    act(bar.forward1, [](TReplayWatch& w) { w.Move(1); });
    act(bar.forward5, [](TReplayWatch& w) { w.Move(kFiveSeconds); });
    act(bar.slower, [](TReplayWatch& w) { w.Slower(); });
    act(bar.faster, [](TReplayWatch& w) { w.Faster(); });
    // A drag, a click on the groove, a key on the slider: the watch moves
    // to where the slider is going (its value follows at the next update).
    connect(bar.slider, &QSlider::actionTriggered, this, [this] {
        const int tick = bar.slider->sliderPosition();
        if (watch)
            Guarded([this, tick] { watch->Seek(tick); });
        RedrawWatch();
    });
}

void TMainWindow::ShowWatchBar(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{bar.stop, bar.play, bar.back5, bar.back1, bar.forward1,
                                                      bar.forward5, bar.slower, bar.speed, bar.faster, bar.slider,
                                                      bar.time})
        w->setVisible(shown);
    for (QWidget* w : std::initializer_list<QWidget*>{stop_button, start_button, options_button, controls_button, replays_button, network_button, log_view})
        w->setVisible(!shown);
}

bool TMainWindow::WatchReplay(const QString& file)
{
    TReplay replay;
    try {
        replay = ReadReplayFile(file.toStdString());
    } catch (const std::exception& e) {
        ErrorReporter()(QString::fromUtf8(e.what()));
        return false;
    }
    StopWatching();
    Guarded([this] { StopPlaying(); });  // a running game ends, and is kept as a replay
    ClearLog();
    try {
        watched = std::make_unique<TGame>(replay.header.setup.seed);
        watched->State().context.sweeps.pool = sweep_pool.get();
        watch = std::make_unique<TReplayWatch>(*watched, *this, std::move(replay));
    } catch (const std::exception& e) {
        watch.reset();
        watched.reset();
        ErrorReporter()(QString::fromStdString(file.toStdString() + ": " + e.what()));
        return false;
    }
    for (std::int32_t i = 0; i < 4; ++i) {
        const TSeatPlayer seat = watch->Replay().header.seats[i];
        watched->State().played_by[i] = seat == TSeatPlayer::PERSON   ? std::string()
                                  : seat == TSeatPlayer::EASY   ? ComputerSeatName(TBotLevel::EASY)
                                  : seat == TSeatPlayer::NORMAL ? ComputerSeatName(TBotLevel::NORMAL)
                                                                : ComputerSeatName(TBotLevel::HARD);
    }
    bar.slider->setRange(0, watch->End());
    ShowWatchBar(true);
    UpdateWatchBar();
    RedrawWatch();
    loop->ResetClock();
    notes_shown = 0;
    TellNotes();
    return true;
}

void TMainWindow::StopWatching()
{
    if (!watch)
        return;
    watch.reset();  // its game goes without a trace; the game played here is as it was
    watched.reset();
    ShowWatchBar(false);
    frames->FillArena(RGBToColor(255, 255, 255));
    arena_view->update();
    RedrawIdle();
}

void TMainWindow::UpdateWatchBar()
{
    if (!watch)
        return;
    bar.play->setText(watch->Paused() ? QStringLiteral("Play") : QStringLiteral("Pause"));
    bar.speed->setText(QString::fromStdString(SpeedText(watch->Speed())));
    bar.slider->setMaximum(watch->End());  // shorter, where a hash differs
    if (!bar.slider->isSliderDown())
        bar.slider->setValue(watch->Target());
    std::string time = TickTime(watch->Tick()) + " / " + TickTime(watch->End());
    if (watch->Seeking()) {
        // The way there is played between frames; Escape still stops.
        time = "Going to " + TickTime(watch->Target()) + ": " +
               std::to_string(static_cast<int>(watch->SeekProgress() * 100.0)) + " %";
    } else if (watch->AtEnd()) {
        const TReplay& r = watch->Replay();
        if (watch->End() < r.Ticks())
            time += ": differs here";
        else if (!r.end)
            time += ": incomplete";
        else if (r.end->winner >= 0)
            time += ": " + r.header.setup.players[r.end->winner].name + " won";
    }
    bar.time->setText(QString::fromStdString(time));
}

void TMainWindow::TellNotes()
{
    // A note may come while the game is watched: the index finds where a
    // stored hash differs.
    // The watch stands still while the message is open.
    while (watch && notes_shown < watch->Notes().size()) {
        standing_still = true;
        NoteReporter()(QString::fromStdString(watch->Notes()[notes_shown++]));
        standing_still = false;
    }
}

void TMainWindow::RedrawWatch()
{
    if (!watch)
        return;
    UpdateWatchBar();
    // Every tick reached is drawn, the last one's world included.
    frames->DrawWorld(watched->State());
    frames->DrawHeld(watched->State(), watch->LastFrame());
    panel_view->update();
    arena_view->update();
}

void TMainWindow::WatchKey(int key)
{
    if (key == kEscape) {
        StopWatching();
        return;
    }
    Guarded([this, key] {
        switch (key) {
        case kSpace: watch->SetPaused(!watch->Paused()); break;
        case kLeft: watch->Move(-1); break;
        case kRight: watch->Move(1); break;
        case kPageUp: watch->Move(-kFiveSeconds); break;
        case kPageDown: watch->Move(kFiveSeconds); break;
        default: break;
        }
    });
    RedrawWatch();
}

void TMainWindow::ReplaysClicked()
{
    ShowPaused(show_replays);
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedReplay(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* event)
{
    const QString file = DroppedReplay(event->mimeData());
    if (!file.isEmpty())
        WatchReplay(file);
}
