/*
 * Builds the play window and runs the game behind it on three timers: one redraws, one advances
 * play by the time measured since its last firing, and one polls the pads. A tick goes to the
 * driver in charge: a watched replay first, then a network game, then the local loop. SetUpGame
 * makes the parts in the order they depend on each other, and TearDownGame frees them so that
 * users go before what they use. Start, Stop, the paused dialogs and the ticks run through
 * Guarded, which turns an exception into a message.
 */
#include "app/desktop/mainwindow.h"

#include "app/desktop/audiodevice.h"
#include "audio/mixer.h"
#include "audio/sound.h"
#include "core/random.h"
#include "core/threads.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/match.h"
#include "game/world.h"
#include "formats/controlsfile.h"
#include "app/desktop/gamepads.h"
#include "formats/options.h"
#include "playing/keyboard.h"
#include "app/desktop/bitmapview.h"
#include "app/desktop/datafolder.h"
#include "app/desktop/endmessage.h"
#include "app/desktop/messagewindow.h"
#include "app/desktop/framepainter.h"
#include "app/desktop/languages.h"
#include "playing/recorder.h"
#include "formats/replayfolder.h"
#include "playing/gameloop.h"
#include "playing/localgame.h"
#include "playing/replaywatch.h"
#include "app/desktop/scaledlayout.h"
#include "app/desktop/withname.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* b = WithName(new QPushButton(text, parent), name);
    b->setFocusPolicy(Qt::NoFocus);  // keys belong to the game
    return b;
}

// The timer is handed back stopped, so the constructor can start it once the game exists. Precise
// timing matters at intervals of a few milliseconds, since Qt's default timers may shift a little
// to share wakeups.
QTimer* MakeTimer(QObject* parent, const char* name, int interval_ms)
{
    auto* t = WithName(new QTimer(parent), name);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval_ms);
    return t;
}

// The window's size as designed, at which its picture has scale 1.
constexpr QSize kDesign(734, 528);

} // namespace

// Returns a reference to one function shared by the whole program, so assigning to the result
// replaces how errors are shown everywhere.
std::function<void(const QString&)>& TMainWindow::ErrorReporter()
{
    static std::function<void(const QString&)> reporter = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), text);
    };
    return reporter;
}

std::function<void(const QString&)>& TMainWindow::NoteReporter()
{
    static std::function<void(const QString&)> reporter = [](const QString& text) {
        QMessageBox::information(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), text);
    };
    return reporter;
}

TMainWindow::TMainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ZozoviriRoduva"));
    move(356, 164);
    resize(kDesign);
    // Three quarters of it at least: smaller, the side panel's names can
    // no longer be read.
    setMinimumSize(kDesign * 3 / 4);

    arena_view = WithName(new TBitmapView(this, 1, 3, ARENA_WIDTH, ARENA_HEIGHT), "arena");
    panel_view = WithName(new TBitmapView(this, 536, 138, 192, 382), "side panel");
    // The painter draws straight into the images of the two views, so both views must exist before
    // it; a redraw then only asks them to update.
    frames = std::make_unique<TFramePainter>(panel_view->Image(), arena_view->Image());
    stop_button = MakeButton(this, tr("Stop"), "stop");
    start_button = MakeButton(this, tr("Start"), "start");
    log_view = WithName(new QPlainTextEdit(this), "log");  // the log starts empty
    log_view->setReadOnly(true);
    log_view->setFocusPolicy(Qt::NoFocus);
    options_button = MakeButton(this, tr("Options"), "options");
    controls_button = MakeButton(this, tr("Controls"), "controls");
    replays_button = MakeButton(this, tr("Replays"), "replays");
    network_button = MakeButton(this, tr("Network"), "network");
    // Where everything sits at the window's first size; any other size
    // scales the whole picture.
    layout = std::make_unique<TScaledLayout>(this, kDesign);
    layout->Add(arena_view, arena_view->geometry());
    layout->Add(panel_view, panel_view->geometry());
    layout->Add(stop_button, QRect(528, 3, 101, 37));
    layout->Add(start_button, QRect(633, 3, 101, 37));
    layout->Add(log_view, QRect(536, 40, 192, 36));
    layout->Add(replays_button, QRect(528, 76, 101, 28));
    layout->Add(network_button, QRect(633, 76, 101, 28));
    layout->Add(options_button, QRect(528, 105, 101, 30));
    layout->Add(controls_button, QRect(633, 105, 101, 30));
    connect(stop_button, &QPushButton::clicked, this, &TMainWindow::StopClicked);
    connect(start_button, &QPushButton::clicked, this, &TMainWindow::StartClicked);
    connect(options_button, &QPushButton::clicked, this, &TMainWindow::OptionsClicked);
    connect(controls_button, &QPushButton::clicked, this, &TMainWindow::ControlsClicked);
    connect(replays_button, &QPushButton::clicked, this, &TMainWindow::ReplaysClicked);
    connect(network_button, &QPushButton::clicked, this, &TMainWindow::NetworkClicked);
    MakeWatchBar();
    setAcceptDrops(true);

    redraw_timer = MakeTimer(this, "redraw timer", 30);
    tick_timer = MakeTimer(this, "tick timer", 5);
    connect(redraw_timer, &QTimer::timeout, this, &TMainWindow::RedrawTimerFired);
    connect(tick_timer, &QTimer::timeout, this, &TMainWindow::TickTimerFired);
    // Left unconnected here: SetUpGame connects it once the pads are made.
    pad_timer = MakeTimer(this, "pad timer", 5);

    // Every key of this window reaches the game first, whatever has focus.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TMainWindow::ApplicationStateChanged);

    // The game must exist before the timers run, as their handlers use it unchecked. The clock
    // starts before tick_timer, because the first tick already reads the elapsed time.
    SetUpGame();
    redraw_timer->start();
    real_time.start();
    tick_timer->start();
    pad_timer->start();
}

TMainWindow::~TMainWindow()
{
    // Taken off first, so that no key event reaches this window's filter while the game is being
    // dismantled.
    qApp->removeEventFilter(this);
    TearDownGame();
}

void TMainWindow::SetUpGame()
{
    readme = ReadmeLocation(ExecutableFolder()).string();
    // The game state gets a bare pointer to this pool, so the pool is made before the game and
    // freed after it.
    sweep_pool = MakeSweepPool(DefaultThreadCount());
    game = std::make_unique<TGame>();
    game->State().context.sweeps.pool = sweep_pool.get();
    loop = std::make_unique<TGameLoop>(*game, *this, input, &bots);
    recorder = std::make_unique<TReplayRecorder>(ReplaysFolder());
    loop->Record(recorder.get());
    QStringList errors;
    // Load errors are collected, not thrown, so a bad file still leaves a window that works.
    try {
        LoadOptions(loop->Options());
    } catch (const std::exception& e) {
        // The game starts idle with the records read so far.
        errors << QString::fromUtf8(e.what());
    }
    std::string settings_error;
    settings = LoadSettings(&settings_error);
    if (!settings_error.empty())
        errors << QString::fromStdString(settings_error);
    // The keys the file gives, for the side panel; Start reads them again
    // and reports what is wrong with the file.
    input.SetBindings(ReadControlsFile().controls.keys);
    normal_size = QSize(settings.window_width, settings.window_height);
    resize(normal_size);
    // The other window state flags are kept; the windowed size was set just before.
    if (settings.fullscreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    pads = std::make_unique<TGamepads>(input, settings.pads);
    bots.Seat(game->State(), settings.seats, game->Seed());
    game->State().match.first_to = settings.first_to;
    // The audio device is built on the mixer, so the mixer comes first here and goes last in
    // TearDownGame.
    mixer = std::make_unique<TMixer>();
    mixer->SetVolume(settings.volume);
    mixer->SetMuted(settings.muted);
    audio = std::make_unique<TAudioDevice>(*mixer);
    // Saves a new pad assignment by changing only the pads' part of a copy of the settings.
    // ApplySettings answers with the problem in words, empty when it succeeded.
    pads->on_assigned = [this] {
        TSettings now = settings;
        now.pads = pads->Settings();
        if (const QString problem = ApplySettings(now); !problem.isEmpty())
            ErrorReporter()(problem);
    };
    connect(pad_timer, &QTimer::timeout, this, [this] { pads->Poll(); });

    frames->SetDiscNumbers(settings.disc_numbers);
    frames->FillArena(kArenaBackground);
    RedrawIdle();
    // A zero timer holds each report back until the event loop runs, so no message box blocks the
    // constructor.
    for (const QString& error : errors)
        QTimer::singleShot(0, this, [error] { ErrorReporter()(error); });
}

void TMainWindow::TearDownGame()
{
    // A running world is torn down, its recording ends and the options are
    // written; the game then frees the pending events without carrying
    // them out. A replay watched leaves without a trace.
    watch.reset();
    netplay.reset();
    // This runs from the destructor, where an escaping exception would end the program, so a
    // failure to stop is reported and the rest is still freed.
    Guarded([this] { loop->Stop(); });
    KeepWindowSize();
    audio.reset();
    mixer.reset();
    pads.reset();
    // The loop goes before the recorder and the game, both of which it was given to use without
    // owning them.
    loop.reset();
    recorder.reset();
    game.reset();
    sweep_pool.reset();
}

void TMainWindow::Guarded(const std::function<void()>& handler)
{
    // Qt does not support exceptions passing through its event loop, so they stop here. Only those
    // derived from std::exception are caught.
    try {
        handler();
    } catch (const std::exception& e) {
        ErrorReporter()(QString::fromUtf8(e.what()));
    }
}

// Asked once for each local game started. Replacing it with a function that returns a fixed number
// starts each game from that same seed.
std::function<std::uint64_t()>& TMainWindow::SeedSource()
{
    static std::function<std::uint64_t()> source = SystemSeed;
    return source;
}

void TMainWindow::ShowMessage(const std::string& str)
{
    TMessageWindow popup(this, QString::fromStdString(str));
    // The popup runs an event loop of its own, so the timers go on firing while it is open. If it
    // was opened during a tick, in_tick keeps another tick from starting inside the first.
    popup.exec();
}

void TMainWindow::GameOver(const TGameState& game, const TGameEvent& over)
{
    ShowMessage(GameOverMessage(game, over, readme, SayTranslated));
}

void TMainWindow::LogLine(const std::string& line)
{
    log_view->appendPlainText(QString::fromStdString(line));
}

void TMainWindow::ClearLog()
{
    log_view->clear();
}

QString TMainWindow::LogText() const
{
    return log_view->toPlainText();
}

const QImage& TMainWindow::ArenaPicture() const
{
    return arena_view->Image();
}

const QImage& TMainWindow::PanelPicture() const
{
    return panel_view->Image();
}

void TMainWindow::StopClicked()
{
    // In a network game, Stop means leaving it; the local loop is not touched.
    if (netplay) {
        LeaveGame();
        return;
    }
    Guarded([this] { loop->Stop(); });
}

void TMainWindow::StartClicked()
{
    // In a network game, Start asks the host to begin.
    if (netplay) {
        netplay->Client().Go();
        return;
    }
    // Driver prefers a watched replay to the local loop, so the replay has to end before the new
    // game can receive ticks.
    StopWatching();
    ClearLog();  // the log belongs to the game that starts
    Guarded([this] {
        // The first pair of parentheses fetches the seed function, the second calls it. The note
        // that Start may return is shown once in the window's life, and later games keep quiet
        // about it.
        const std::string note = loop->Start(SeedSource()());
        if (!note.empty() && !weapons_note_shown) {
            weapons_note_shown = true;
            NoteReporter()(QString::fromStdString(note));
        }
    });
}

void TMainWindow::StopPlaying()
{
    // Unlike StopClicked, this lets an exception through to the caller.
    if (game->Phase() != TGamePhase::IDLE)
        loop->Stop();
}

void TMainWindow::OptionsClicked()
{
    ShowPaused(show_options);
}

void TMainWindow::ControlsClicked()
{
    ShowPaused(show_controls);
}

void TMainWindow::ShowPaused(const std::function<void()>& show)
{
    standing_still = true;  // no tick runs meanwhile, so no game time passes
    // Guarded also makes sure the flag is cleared below when show throws; left set, it would keep
    // the local game frozen. An unset handler does nothing.
    Guarded([&show] {
        if (show)
            show();
    });
    standing_still = false;
    loop->ResetClock();
}

TGameDriver& TMainWindow::Driver()
{
    // The order decides who gets the ticks: a replay being watched hides a network game, and
    // either hides the local loop.
    if (watch)
        return *watch;
    if (netplay)
        return *netplay;
    return *loop;
}

TGame& TMainWindow::Game()
{
    // Only a replay has a game of its own here; a network game uses the same object as local play.
    // watched must be set whenever watch is.
    return watch ? *watched : *game;
}

const TGame& TMainWindow::Game() const
{
    return watch ? *watched : *game;
}

void TMainWindow::RedrawTimerFired()
{
    if (watch) {
        RedrawWatch();
        TellNotes();
        return;
    }
    // In a phase other than these three, the last picture stays as it is.
    const TGamePhase phase = game->Phase();
    if (phase == TGamePhase::RUNNING || phase == TGamePhase::PAUSED)
        Redraw();
    else if (phase == TGamePhase::IDLE)
        RedrawIdle();
}

void TMainWindow::TickTimerFired()
{
    // Nanoseconds to milliseconds: 5,000,000 ns become 5.0.
    const double elapsed = static_cast<double>(real_time.nsecsElapsed()) / 1e6;
    // Restarted before the checks below, so the time of a skipped tick is dropped and does not
    // reach the driver as one big step later.
    real_time.restart();
    TGameDriver& driver = Driver();
    // A dialog holds up only a driver that can stand still; one that can't goes on running behind
    // it. in_tick turns away a tick that fires from an event loop nested in the current one.
    if ((standing_still && driver.StandsStill()) || in_tick)
        return;
    in_tick = true;
    Guarded([this, &driver, elapsed] {
        driver.Run(elapsed);
        if (netplay)
            FollowNetGame();
    });
    in_tick = false;
}

TSoundSink* TMainWindow::Sounds()
{
    // The window keeps ownership; the pointer is null before SetUpGame makes the mixer and after
    // TearDownGame frees it.
    return mixer.get();
}

void TMainWindow::Redraw()
{
    // Handed over for every frame, so changed bindings show at the next redraw.
    frames->SetKeys(input.Bindings());
    frames->Draw(game->State(), NetOverlay());
    // Told only after the frame is drawn, since Draw takes the network overlay first.
    if (netplay)
        netplay->Eased();
    panel_view->update();
    arena_view->update();
}

void TMainWindow::RedrawIdle()
{
    std::array<std::string, 4> pad_names;
    // Without pads the four names stay empty.
    for (std::int32_t i = 0; i < 4; ++i)
        pad_names[i] = pads ? pads->PadName(i) : std::string();
    frames->DrawIdle(game->State(), IdlePlayers(loop->Options(), input.Bindings(), pad_names));
    // Only the panel is asked to repaint; the arena view is not.
    panel_view->update();
}

