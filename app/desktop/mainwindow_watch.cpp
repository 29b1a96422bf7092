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
#include "app/desktop/watchbar.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The virtual-key codes the transport bar answers while a replay plays.
constexpr int kSpace = 32, kEscape = 27, kLeft = 37, kRight = 39, kPageUp = 33, kPageDown = 34;
constexpr std::int32_t kFiveSeconds = 500;
} // namespace

void TMainWindow::MakeWatchBar()
{
    bar = new TWatchBar(this, *layout);
    bar->on_change = [this](const std::function<void(TReplayWatch&)>& change) {
        if (watch)
            Guarded([this, &change] { change(*watch); });
        RedrawWatch();
    };
    bar->on_stop = [this] { StopWatching(); };
}

void TMainWindow::ShowWatchBar(bool shown)
{
    bar->SetVisible(shown);
    for (QWidget* w : std::initializer_list<QWidget*>{stop_button, start_button, options_button, controls_button,
                                                      replays_button, network_button, log_view})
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
    ShowWatchBar(true);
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
    bar->Update(*watch);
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
