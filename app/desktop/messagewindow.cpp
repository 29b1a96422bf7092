/*
 * Shows a text above one button in a dialog whose fixed size the constructor works out from the
 * text. Showing it starts a clock, and the event filter swallows key events until that clock
 * passes KEY_GUARD_MS, while the mouse can press the button at once.
 */
#include "app/desktop/messagewindow.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TMessageWindow::TMessageWindow(QWidget* owner, const QString& str) : QDialog(owner)
{
    setObjectName(QStringLiteral("message"));
    setWindowTitle(tr("Message"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("text"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    label->setFont(font);
    label->setText(QString(str).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    label->move(20, 16);
    label->adjustSize();

    ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // 350 x 150 with the button at (132, 120); a longer message makes the
    // window wider and taller instead of running under the button.
    const int width = std::max(350, label->width() + 40);
    const int button_top = std::max(120, label->geometry().bottom() + 16);
    // The button keeps its place relative to the middle: a label 390 wide gives a width of 430, so
    // x is 132 + 40 = 172.
    ok->setGeometry(132 + (width - 350) / 2, button_top, 75, 25);
    setFixedSize(width, button_top + 30);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Key events go to the focused widget first, so a filter on the dialog alone would miss those
    // sent to the button.
    installEventFilter(this);
    label->installEventFilter(this);
    ok->installEventFilter(this);
}

void TMessageWindow::showEvent(QShowEvent* event)
{
    shown.start();
    QDialog::showEvent(event);
}

bool TMessageWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                     event->type() == QEvent::ShortcutOverride;
    // Before the first show the clock is invalid, and keys are held back then too.
    if (key && (!shown.isValid() || shown.elapsed() < KEY_GUARD_MS))
        return true;
    return QDialog::eventFilter(watched, event);
}
