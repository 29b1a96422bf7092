#include "shell/particlesystemform.h"

#include "audio/audiodevice.h"
#include "audio/mixer.h"
#include "audio/sound.h"
#include "engine/random.h"
#include "engine/zozoviriroduva.h"
#include "game/game.h"
#include "game/match.h"
#include "game/world.h"
#include "input/controlsfile.h"
#include "input/gamepads.h"
#include "input/keyboard.h"
#include "options/options.h"
#include "shell/bitmapview.h"
#include "shell/datafolder.h"
#include "shell/easypopup.h"
#include "shell/framepainter.h"
#include "replays/recorder.h"
#include "replays/replayfolder.h"
#include "shell/gameloop.h"
#include "shell/replaywatch.h"
#include "shell/scaledlayout.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace {

QPushButton* MakeButton(QWidget* parent, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setFocusPolicy(Qt::NoFocus);  // keys belong to the game
    return b;
}

QTimer* MakeTimer(QObject* parent, int interval_ms)
{
    auto* t = new QTimer(parent);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval_ms);
    return t;
}

// The window's size as designed, at which its picture has scale 1.
constexpr QSize kDesign(734, 528);

} // namespace

std::function<void(const QString&)>& TForm1::ErrorReporter()
{
    static std::function<void(const QString&)> reporter = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), text);
    };
    return reporter;
}

std::function<void(const QString&)>& TForm1::NoteReporter()
{
    static std::function<void(const QString&)> reporter = [](const QString& text) {
        QMessageBox::information(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), text);
    };
    return reporter;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ZozoviriRoduva"));
    move(356, 164);
    resize(kDesign);
    // Three quarters of it at least: smaller, the side panel's names can
    // no longer be read.
    setMinimumSize(kDesign * 3 / 4);

    Image1 = new TBitmapView(this, 1, 3, ARENA_WIDTH, ARENA_HEIGHT);
    Image2 = new TBitmapView(this, 536, 138, 192, 382);
    frames = std::make_unique<TFramePainter>(Image2->Image(), Image1->Image());
    Button1 = MakeButton(this, "Stop");
    Button2 = MakeButton(this, "Start");
    Memo1 = new QPlainTextEdit(this);  // the log starts empty
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Button3 = MakeButton(this, "Options");
    Button4 = MakeButton(this, "Controls");
    Button5 = MakeButton(this, "Replays");
    Button6 = MakeButton(this, "Network");
    // Where everything sits at the window's first size; any other size
    // scales the whole picture.
    layout = std::make_unique<TScaledLayout>(this, kDesign);
    layout->Add(Image1, Image1->geometry());
    layout->Add(Image2, Image2->geometry());
    layout->Add(Button1, QRect(528, 3, 101, 37));
    layout->Add(Button2, QRect(633, 3, 101, 37));
    layout->Add(Memo1, QRect(536, 40, 192, 36));
    layout->Add(Button5, QRect(528, 76, 101, 28));
    layout->Add(Button6, QRect(633, 76, 101, 28));
    layout->Add(Button3, QRect(528, 105, 101, 30));
    layout->Add(Button4, QRect(633, 105, 101, 30));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    MakeWatchBar();
    setAcceptDrops(true);

    Timer1 = MakeTimer(this, 30);
    Timer3 = MakeTimer(this, 5);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    Timer4 = MakeTimer(this, 5);

    // Every key of this window reaches the game first, whatever has focus.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::ApplicationStateChanged);

    FormCreate();
    Timer1->start();
    real_time.start();
    Timer3->start();
    Timer4->start();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

void TForm1::FormCreate()
{
    readme = ReadmeLocation(ExecutableFolder()).string();
    game = std::make_unique<TGame>();
    loop = std::make_unique<TGameLoop>(*game, *this, &bots);
    recorder = std::make_unique<TReplayRecorder>(ReplaysFolder());
    loop->Record(recorder.get());
    QStringList errors;
    try {
        LoadGameData();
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
    PLAYER_CONTROL = ReadControlsFile().controls.keys;
    normal_size = QSize(settings.window_width, settings.window_height);
    resize(normal_size);
    if (settings.fullscreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    pads = std::make_unique<TGamepads>(settings.pads);
    bots.Seat(game->State(), settings.seats, game->Seed());
    OpenGame().match.first_to = settings.first_to;
    mixer = std::make_unique<TMixer>();
    mixer->SetVolume(settings.volume);
    mixer->SetMuted(settings.muted);
    audio = std::make_unique<TAudioDevice>(*mixer);
    pads->on_assigned = [this] {
        TSettings now = settings;
        now.pads = pads->Settings();
        if (const QString problem = ApplySettings(now); !problem.isEmpty())
            ErrorReporter()(problem);
    };
    connect(Timer4, &QTimer::timeout, this, [this] { pads->Poll(); });

    frames->FillArena(RGBToColor(255, 255, 255));
    RedrawIdle();
    for (const QString& error : errors)
        QTimer::singleShot(0, this, [error] { ErrorReporter()(error); });
}

void TForm1::FormDestroy()
{
    // A running world is torn down, its recording ends and the options are
    // written; the game then frees the pending events without carrying
    // them out. A replay watched leaves without a trace.
    watch.reset();
    netplay.reset();
    Guarded([this] { loop->Stop(); });
    KeepWindowSize();
    audio.reset();
    mixer.reset();
    pads.reset();
    loop.reset();
    recorder.reset();
    game.reset();
}

void TForm1::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ErrorReporter()(QString::fromUtf8(e.what()));
    }
}

std::function<std::uint64_t()>& TForm1::SeedSource()
{
    static std::function<std::uint64_t()> source = SystemSeed;
    return source;
}

void TForm1::EasyPopup(const std::string& str)
{
    TEasyPopupDialog popup(this, QString::fromStdString(str));
    popup.exec();
}

void TForm1::LogLine(const std::string& line)
{
    Memo1->appendPlainText(QString::fromStdString(line));
}

void TForm1::ClearLog()
{
    Memo1->clear();
}

void TForm1::Button1Click()
{
    if (netplay) {
        LeaveGame();
        return;
    }
    Guarded([this] { loop->Stop(); });
}

void TForm1::Button2Click()
{
    // In a network game, Start asks the host to begin.
    if (netplay) {
        netplay->Client().Go();
        return;
    }
    StopWatching();
    ClearLog();  // the log belongs to the game that starts
    Guarded([this] {
        const std::string note = loop->Start(SeedSource()());
        if (!note.empty() && !weapons_note_shown) {
            weapons_note_shown = true;
            NoteReporter()(QString::fromStdString(note));
        }
    });
}

void TForm1::StopPlaying()
{
    if (game->Phase() != TGamePhase::IDLE)
        loop->Stop();
}

void TForm1::Button3Click()
{
    ShowPaused(show_options);
}

void TForm1::Button4Click()
{
    ShowPaused(show_controls);
}

void TForm1::ShowPaused(const std::function<void()>& show)
{
    standing_still = true;  // no tick runs meanwhile, so no game time passes
    Guarded([&show] {
        if (show)
            show();
    });
    standing_still = false;
    loop->ResetClock();
}

void TForm1::Timer1Timer()
{
    if (watch) {
        RedrawWatch();
        TellNotes();
        return;
    }
    const TGamePhase phase = game->Phase();
    if (phase == TGamePhase::RUNNING || phase == TGamePhase::PAUSED)
        Redraw();
    else if (phase == TGamePhase::IDLE)
        RedrawIdle();
}

void TForm1::Timer3Timer()
{
    const double elapsed = static_cast<double>(real_time.nsecsElapsed()) / 1e6;
    real_time.restart();
    // A network game never stands still: the other machines play on.
    if (netplay) {
        NetTick();
        return;
    }
    if (standing_still)
        return;
    // Between the frames of a replay watched, its index grows; the more
    // while a move waits for it, yet never so long that the window does not
    // answer.
    constexpr double kIndexBudgetMs = 2.0, kSeekBudgetMs = 20.0;
    if (watch)
        Guarded([this, elapsed] {
            watch->Advance(elapsed);
            watch->IndexFor(watch->Seeking() ? kSeekBudgetMs : kIndexBudgetMs);
        });
    else
        Guarded([this, elapsed] { loop->Advance(elapsed); });
}

TSoundSink* TForm1::Sounds()
{
    return mixer.get();
}

void TForm1::Redraw()
{
    frames->Draw(game->State(), netplay ? NetNote() : std::string());
    Image2->update();
    Image1->update();
}

void TForm1::RedrawIdle()
{
    std::array<std::string, 4> pad_names;
    for (std::int32_t i = 0; i < 4; ++i)
        pad_names[i] = pads ? pads->PadName(i) : std::string();
    frames->DrawIdle(game->State(), pad_names);
    Image2->update();
}

