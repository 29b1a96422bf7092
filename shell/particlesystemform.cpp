#include "shell/particlesystemform.h"

#include "options/options.h"
#include "shell/bitmapview.h"
#include "shell/easypopup.h"
#include "shell/gamesession.h"
#include "shell/gametick.h"
#include "shell/keymap.h"
#include "shell/qimagecanvas.h"
#include "shell/world.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace {

QPushButton* MakeButton(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(left, top, width, height);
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

void Fill(TBitmapView* view, TColor color)
{
    TQImageCanvas canvas(view->Image());
    canvas.SetBrushColor(color);
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

} // namespace

std::function<void(const QString&)>& TForm1::ErrorReporter()
{
    static std::function<void(const QString&)> reporter = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), text);
    };
    return reporter;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ZozoviriRoduva"));
    move(356, 164);
    setFixedSize(734, 528);

    Image1 = new TBitmapView(this, 1, 3, ARENA_WIDTH, ARENA_HEIGHT);
    Image2 = new TBitmapView(this, 536, 138, 192, 382);
    Button1 = MakeButton(this, "Stop", 528, 3, 101, 37);
    Button2 = MakeButton(this, "Start", 633, 3, 101, 37);
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
    Memo1->setGeometry(536, 40, 192, 64);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Button3 = MakeButton(this, "Options", 528, 105, 101, 30);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    Timer1 = MakeTimer(this, 30);
    Timer2 = MakeTimer(this, CLOCK_MS);
    Timer3 = MakeTimer(this, TICK_MS);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);

    // Every key of this window reaches the game first, whatever has focus.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TForm1::ApplicationStateChanged);

    FormCreate();
    Timer1->start();
    Timer2->start();
    Timer3->start();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

void TForm1::FormCreate()
{
    session = std::make_unique<TGameSession>();
    QString load_error;
    try {
        LoadGameData();
    } catch (const std::exception& e) {
        // The game starts idle with the records read so far.
        load_error = QString::fromUtf8(e.what());
    }
    Fill(Image1, RGBToColor(255, 255, 255));
    Fill(Image2, RGBToColor(240, 240, 180));
    if (!load_error.isEmpty())
        QTimer::singleShot(0, this, [load_error] { ErrorReporter()(load_error); });
}

void TForm1::FormDestroy()
{
    // A running world is torn down and the options are written; the session
    // then frees the pending events without carrying them out.
    Guarded([] { StopGame(); });
    session.reset();
}

void TForm1::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ErrorReporter()(QString::fromUtf8(e.what()));
    }
}

void TForm1::EasyPopup(const std::string& str)
{
    INTERRUPT = true;
    {
        TEasyPopupDialog popup(this, QString::fromStdString(str));
        popup.exec();
    }
    INTERRUPT = false;
}

void TForm1::WinnerPopup(const std::string& winner_name)
{
    EasyPopup(WinnerMessage(winner_name));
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
    Guarded([] { StopGame(); });
}

void TForm1::Button2Click()
{
    Guarded([] { StartGame(); });
}

void TForm1::Button3Click()
{
    const bool was_ended = END_GAME;
    END_GAME = true;  // the game, and its clock, stand still meanwhile
    Guarded([this] {
        if (show_options)
            show_options();
    });
    END_GAME = was_ended;
}

void TForm1::FormKeyDown(int key)
{
    Guarded([this, key] { KeyDown(key, *this); });
}

void TForm1::FormKeyUp(int key)
{
    KeyUp(key);
}

void TForm1::ApplicationStateChanged(Qt::ApplicationState state)
{
    // The program's own message and options windows keep it active, so keys
    // held across them keep their state.
    if (state != Qt::ApplicationActive)
        ReleaseHeldKeys();
}

void TForm1::Timer1Timer()
{
    if (!END_GAME)
        Redraw();
}

void TForm1::Timer2Timer()
{
    ClockTick();
}

void TForm1::Timer3Timer()
{
    Guarded([this] { GameTick(*this); });
}

void TForm1::Redraw()
{
    {
        TQImageCanvas panel(Image2->Image());
        TQImageCanvas arena(Image1->Image());
        ::Redraw(panel, arena);
    }
    Image2->update();
    Image1->update();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return QWidget::eventFilter(watched, event);  // another window's keys are its own

    auto* key_event = static_cast<QKeyEvent*>(event);
    const int key = VirtualKey(*key_event);
    if (type == QEvent::KeyPress && key >= 0)
        FormKeyDown(key);
    // X11 repeats a held key as release + press pairs; only a real release
    // lets the key go.
    else if (type == QEvent::KeyRelease && key >= 0 && !key_event->isAutoRepeat())
        FormKeyUp(key);
    return true;  // no game key presses a button, moves the focus or types
}
