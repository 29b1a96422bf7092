#pragma once
// The main window: the arena, the side panel, the log, the Stop, Start,
// Options and Controls buttons, the timers that redraw and run the game and
// the one that reads the gamepads.
//
// Its handlers stay thin: the game itself (world, tick, keys, drawing) runs
// without a window, and the window only feeds it events and shows its
// pictures, its log and its messages.

#include "playing/computerplayers.h"
#include "playing/inputcollector.h"
#include "playing/keyrepeats.h"
#include "app/desktop/framepainter.h"
#include "app/desktop/messagewindow.h"
#include "playing/gamehost.h"
#include "app/desktop/netplay.h"
#include "app/desktop/settings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TReplayRecorder;
class TWorkPool;
class TReplayWatch;
class TBitmapView;
class TFramePainter;
class TAudioDevice;
class TGamepads;
class TMixer;
class TScaledLayout;
class TWatchBar;
class TGame;
class TGameLoop;

class TMainWindow : public QWidget, public TGameHost {
    Q_OBJECT

public:
    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    // What opens the options and the controls window; until they are set
    // their buttons only pause and resume.
    std::function<void()> show_options;
    std::function<void()> show_controls;
    std::function<void()> show_replays;
    std::function<void()> show_network;

    // The settings of "settings.ini" in use.
    const TSettings& Settings() const { return settings; }
    // Keeps and writes new settings and puts them to work (pad bindings,
    // computer players, match length); returns what went wrong writing
    // them, or "".
    QString ApplySettings(const TSettings& new_settings);
    TGamepads* Pads() const { return pads.get(); }
    // Where the players' keys and pads press, for whichever driver plays.
    TInputCollector& Input() { return input; }

    // How errors and notes reach the user; message boxes unless replaced
    // (tests).
    static std::function<void(const QString&)>& ErrorReporter();
    static std::function<void(const QString&)>& NoteReporter();

    // Shows the message and returns once the player has closed it. Line
    // breaks are carriage returns.
    void ShowMessage(const std::string& str);
    void GameOver(const TGameState& game, const TGameEvent& over) override;
    void LogLine(const std::string& line) override;
    void ClearLog() override;
    // The README the end of a game points to.
    const std::string& Readme() const { return readme; }
    // What the log shows, line by line.
    QString LogText() const;
    // The pictures shown: the arena and the side panel, at their own size
    // whatever the window's.
    const QImage& ArenaPicture() const;
    const QImage& PanelPicture() const;
    TSoundSink* Sounds() override;

    void StopClicked();
    void StartClicked();
    void OptionsClicked();
    void ControlsClicked();
    void ReplaysClicked();
    void NetworkClicked();

    // Network play (mainwindow_net.cpp): hosting or joining a game
    // in place of the one played here, which is stopped first. Each throws
    // with the reason when it cannot be done.
    void HostGame(std::uint16_t port, const std::string& password = "");
    void JoinGame(const std::string& host, std::uint16_t port, const std::string& password = "");
    // Joins the host of an invite code as typed, through the rendezvous of
    // the settings; throws with the reason when the code does not read or
    // no rendezvous is given.
    void JoinByCode(const std::string& code, const std::string& password = "");
    // Leaves the network game, if any.
    void LeaveGame();
    TNetPlay* Net() const { return netplay.get(); }
    // How the last network game ended without an error ("The host has
    // closed the game."), or "" (Host and Join forget it).
    const std::string& NetFarewell() const { return net_farewell; }

    // Watching a replay, in place of a game: the arena and the side panel
    // show it, and a transport bar takes the place of the buttons and the
    // log. A running game is stopped first. Returns false, with the reason
    // reported, for a file that cannot be played.
    bool WatchReplay(const QString& file);
    // Back to the idle window.
    void StopWatching();
    TReplayWatch* Watch() const { return watch.get(); }
    // A key of the game; F11 toggles full screen and M the sound, unless a
    // player uses them.
    void GameKeyDown(int key);
    void ToggleFullScreen();
    void GameKeyUp(int key);
    void RedrawTimerFired();
    void TickTimerFired();
    // The game played at this machine, which runs whole ticks for the real
    // time that passes.
    TGameLoop& Loop() { return *loop; }
    // Whichever plays now: watching a replay, a network game, or else the
    // game played here; and the game it plays, which the window shows.
    TGameDriver& Driver();
    TGame& Game();
    const TGame& Game() const;
    // Where each game's seed comes from: the system's random device unless
    // replaced (tests).
    static std::function<std::uint64_t()>& SeedSource();
    void Redraw();
    // Another program took the keyboard: no key stays held, and a running
    // game pauses unless the settings say otherwise.
    void ApplicationStateChanged(Qt::ApplicationState state);

    // How the content is scaled to the window's present size.
    const TScaledLayout& Layout() const { return *layout; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls and timers, each with the name (in quotes) by which it
    // is found as what it is.
    QPushButton* stop_button = nullptr;      // "stop"
    QPushButton* start_button = nullptr;     // "start"
    QPushButton* options_button = nullptr;   // "options"
    QPushButton* controls_button = nullptr;  // "controls"
    QPushButton* replays_button = nullptr;   // "replays"
    QPushButton* network_button = nullptr;   // "network"
    TBitmapView* arena_view = nullptr;       // "arena"
    TBitmapView* panel_view = nullptr;       // "side panel"
    QPlainTextEdit* log_view = nullptr;      // "log"
    QTimer* redraw_timer = nullptr;          // "redraw timer", 30 ms
    QTimer* tick_timer = nullptr;            // "tick timer": the game loop, fed real time every 5 ms
    QTimer* pad_timer = nullptr;             // "pad timer": the gamepads, 5 ms

    void SetUpGame();
    void TearDownGame();
    // Runs a handler; an error it raises ends it and is shown to the user.
    void Guarded(const std::function<void()>& handler);
    // Shows a window of the game; a running game stands still meanwhile.
    void ShowPaused(const std::function<void()>& show);
    // The side panel while no game runs: who plays with which keys.
    void RedrawIdle();
    // Keeps the window's size and full screen in the settings, when they
    // changed.
    void KeepWindowSize();
    // The watching aspect (mainwindow_watch.cpp).
    void MakeWatchBar();
    void ShowWatchBar(bool shown);
    void RedrawWatch();
    // Says what the watch has newly found to say (TReplayWatch::Notes).
    void TellNotes();
    // A running game ends here, its options written; nothing happens while
    // none runs (an idle game writes no file).
    void StopPlaying();
    // A key while watching: Space, the arrows, Page Up and Down, Escape.
    void WatchKey(int key);
    // The network aspect: the players this machine brings, and what the
    // window does after each run of a network game (the announcements, the
    // end's message, a game that closed or failed).
    TNetPlay::TLocal LocalPlayers();
    // Before a network game: a replay watched, a game played or another
    // network game end.
    void MakeRoomForNetGame();
    void FollowNetGame();

    std::unique_ptr<TFramePainter> frames;  // paints panel_view and arena_view, kept from frame to frame
    // The players' keys and pads, gathered for whichever driver plays; the
    // computer players of local play hold their actions here too.
    TInputCollector input;
    // The threads the game's sweeps share (the processor's, at most
    // MAX_THREADS); none on a processor of one thread. Made before the game
    // and freed after it.
    std::unique_ptr<TWorkPool> sweep_pool;
    std::unique_ptr<TGame> game;  // the game's state, for the window's lifetime
    std::unique_ptr<TGameLoop> loop;
    std::unique_ptr<TReplayRecorder> recorder;  // every game the loop plays
    std::unique_ptr<TGame> watched;             // the game of the replay watched, if any
    std::unique_ptr<TReplayWatch> watch;        // its watch, which plays in it
    std::unique_ptr<TNetPlay> netplay;          // the network game, if any
    bool in_tick = false;                       // a message shown by a tick runs the timers meanwhile
    // The message of the last network game's end, while open beside the
    // game: the network goes on while it is shown, and the next game closes
    // it.
    QPointer<TMessageWindow> net_message;
    std::string net_farewell;
    // What the network game has announced over the arena (the computer
    // taking a seat over), each shown for a few seconds.
    struct TNetAnnouncement {
        std::string text;
        QElapsedTimer shown;
    };
    std::vector<TNetAnnouncement> net_announcements;
    // What is said over the arena of a network game: whom it waits for,
    // and the announcements.
    std::string NetNote() const;
    // And, once F3 is pressed until it is pressed again, every machine's
    // numbers.
    bool net_figures_shown = false;
    std::int32_t eager_ticks = 0;  // to draw at once, after this machine's own input changed
    TArenaOverlay NetOverlay() const;
    void ShowNetMessage(const std::string& text);
    std::size_t notes_shown = 0;                // of the watch's notes
    TWatchBar* bar = nullptr;  // the transport bar, the window's own
    QElapsedTimer real_time;  // what tick_timer feeds the loop
    bool standing_still = false;  // while a window of the game is open over it
    bool weapons_note_shown = false;       // Start's note is said once a run
    TSettings settings;
    std::string readme;  // where the end of a game points to
    QSize normal_size;  // the window's size when neither full screen nor maximized
    std::unique_ptr<TGamepads> pads;
    TComputerPlayers bots;
    TKeyRepeats repeats;  // the platform's repeats of held keys
    std::unique_ptr<TScaledLayout> layout;
    std::unique_ptr<TMixer> mixer;        // what the game's sounds are posted to
    std::unique_ptr<TAudioDevice> audio;  // plays the mixer, where there is a sound card
};
