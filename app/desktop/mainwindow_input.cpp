// The main window's keys and its settings: keys reach the game from
// whichever of the game's windows has the keyboard, F3, F11 and M do what they
// do unless a player uses them, and the window's size, full screen, sound,
// pads, computer players and match length follow the settings.

#include "app/desktop/mainwindow.h"

#include "audio/mixer.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "app/desktop/gamepads.h"
#include "playing/keyboard.h"
#include "app/desktop/keymap.h"
#include "app/desktop/scaledlayout.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <string>

QString TMainWindow::ApplySettings(const TSettings& new_settings)
{
    if (new_settings.seats != bots.Seats())
        bots.Seat(game->State(), new_settings.seats, game->Seed());
    settings = new_settings;
    pads->SetBindings(settings.pads.bindings);
    game->State().match.first_to = settings.first_to;
    mixer->SetVolume(settings.volume);
    mixer->SetMuted(settings.muted);
    frames->SetDiscNumbers(settings.disc_numbers);
    return QString::fromStdString(SaveSettings(settings));
}

void TMainWindow::GameKeyDown(int key)
{
    if (watch) {
        WatchKey(key);  // the players' keys play no part in a replay
        return;
    }
    if (input.KeyDown(key, game->Phase()))
        LogLine("Key id: " + std::to_string(key));
    if (key == KEY_F11 && !KeyBound(key, input.Bindings()))
        ToggleFullScreen();
    if (key == KEY_F3 && !KeyBound(key, input.Bindings()))
        net_figures_shown = !net_figures_shown;
    if (key == KEY_M && !KeyBound(key, input.Bindings())) {
        TSettings now = settings;
        now.muted = !now.muted;
        if (const QString problem = ApplySettings(now); !problem.isEmpty())
            ErrorReporter()(problem);
    }
}

void TMainWindow::ToggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    KeepWindowSize();
}

void TMainWindow::KeepWindowSize()
{
    TSettings now = settings;
    now.fullscreen = isFullScreen();
    now.window_width = std::clamp(normal_size.width(), WINDOW_SMALLEST, WINDOW_LARGEST);
    now.window_height = std::clamp(normal_size.height(), WINDOW_SMALLEST, WINDOW_LARGEST);
    if (now.fullscreen == settings.fullscreen && now.window_width == settings.window_width &&
        now.window_height == settings.window_height)
        return;  // nothing new: a player who never resizes never needs the file
    if (const QString problem = ApplySettings(now); !problem.isEmpty())
        ErrorReporter()(problem);
}

void TMainWindow::resizeEvent(QResizeEvent* event)
{
    // The window state changes at once, and the platform resizes the window
    // a moment later: a size that comes while the state is plain is the
    // normal window's. Leaving full screen, the window keeps the full
    // screen's size for that moment, which is not the size to come back to.
    if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)))
        normal_size = event->size();
    layout->Apply();
    QWidget::resizeEvent(event);
}

void TMainWindow::GameKeyUp(int key)
{
    input.KeyUp(key);
}

void TMainWindow::ApplicationStateChanged(Qt::ApplicationState state)
{
    // The program's own windows keep it active, so keys held across them
    // keep their state; their releases reach the game all the same.
    if (state == Qt::ApplicationActive)
        return;
    input.ReleaseAll();
    if (settings.pause_on_focus_loss && game->Phase() == TGamePhase::RUNNING)
        input.RequestPause(true);
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto* key_event = static_cast<QKeyEvent*>(event);
    const int key = VirtualKey(*key_event);
    // X11 repeats a held key as release + press pairs, which Qt marks as
    // repeats only some of the time (TKeyRepeats tells the others). Only a
    // real release lets the key go, and a held key acts through the tick,
    // not by its repeats.
    const bool repeat = key_event->isAutoRepeat();
    const std::uint64_t time = key_event->timestamp();
    // A key let go is let go in the game, whichever of the game's windows
    // had the keyboard (the options, the controls, a message).
    if (type == QEvent::KeyRelease && key >= 0 && !repeat) {
        repeats.Released(key, time);
        GameKeyUp(key);
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return QWidget::eventFilter(watched, event);  // another window's keys are its own
    if (type == QEvent::KeyPress && key >= 0 && !repeat) {
        if (repeats.IsRepeat(key, time))
            input.KeyRepeated(key);
        else
            GameKeyDown(key);
    }
    return true;  // no game key presses a button, moves the focus or types
}
