/*
 * Turns clicks and slider moves into requests on a replay being watched, and shows the watch's
 * state in return. No handler touches a watch itself: each change is wrapped as a function on
 * TReplayWatch and handed to on_change, so the owner decides which watch it runs on and when,
 * while Stop goes to on_stop. In the other direction Update reads the watch and rewrites the
 * labels, the slider and the time. Nothing here calls Update after a change, so the owner has to
 * for the bar to follow.
 */
#include "app/desktop/watchbar.h"

#include "app/desktop/scaledlayout.h"
#include "app/desktop/withname.h"
#include "playing/replaywatch.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <initializer_list>
#include <string>

namespace {

// Five seconds of play, in ticks.
constexpr std::int32_t kFiveSeconds = 500;

QPushButton* BarButton(QWidget* parent, const QString& text, const char* name)
{
    auto* b = WithName(new QPushButton(text, parent), name);
    b->setFocusPolicy(Qt::NoFocus);  // Space belongs to the bar, not to a button
    // An explicit hide keeps the button hidden when the window is shown; otherwise a child made
    // beforehand would appear with it.
    b->hide();
    return b;
}

// Comparing doubles with == works for these two, since 0.25 and 0.5 are exact in binary. Other
// speeds are cut to whole numbers, so 2.0 gives "2x".
std::string SpeedText(double speed)
{
    if (speed == 0.25)
        return "0.25x";
    if (speed == 0.5)
        return "0.5x";
    return std::to_string(static_cast<int>(speed)) + "x";
}

} // namespace

// The window is the parent of the controls and of the bar itself, so Qt deletes them with it and
// the pointers kept here own nothing.
TWatchBar::TWatchBar(QWidget* window, TScaledLayout& layout) : QObject(window)
{
    stop = BarButton(window, tr("Stop"), "stop watching");
    play = BarButton(window, tr("Pause"), "play");
    back5 = BarButton(window, tr("-5 s"), "back five seconds");
    back1 = BarButton(window, QStringLiteral("-1"), "back one tick");
    forward1 = BarButton(window, QStringLiteral("+1"), "forward one tick");
    forward5 = BarButton(window, tr("+5 s"), "forward five seconds");
    slower = BarButton(window, tr("Slower"), "slower");
    faster = BarButton(window, tr("Faster"), "faster");
    speed = WithName(new QLabel(window), "speed");
    speed->setAlignment(Qt::AlignCenter);
    speed->hide();
    slider = WithName(new QSlider(Qt::Horizontal, window), "position");
    slider->setFocusPolicy(Qt::NoFocus);
    slider->hide();
    time = WithName(new QLabel(window), "time");
    time->setAlignment(Qt::AlignCenter);
    time->hide();
    // In the column of the buttons and the log, which it replaces.
    layout.Add(stop, QRect(528, 3, 101, 30));
    layout.Add(play, QRect(633, 3, 101, 30));
    layout.Add(back5, QRect(528, 36, 50, 28));
    layout.Add(back1, QRect(580, 36, 50, 28));
    layout.Add(forward1, QRect(632, 36, 50, 28));
    layout.Add(forward5, QRect(684, 36, 50, 28));
    layout.Add(slower, QRect(528, 67, 70, 28));
    layout.Add(speed, QRect(600, 67, 62, 28));
    layout.Add(faster, QRect(664, 67, 70, 28));
    layout.Add(slider, QRect(532, 98, 198, 18));
    layout.Add(time, QRect(528, 117, 206, 18));
    // The inner lambda copies what, because the parameter is gone by the time of a click.
    // on_change is tested at the click, so the owner may set it after construction.
    const auto change = [this](QPushButton* b, std::function<void(TReplayWatch&)> what) {
        connect(b, &QPushButton::clicked, this, [this, what] {
            if (on_change)
                on_change(what);
        });
    };
    connect(stop, &QPushButton::clicked, this, [this] {
        if (on_stop)
            on_stop();
    });
    // Paused() is read when the change runs, so the toggle follows the watch's state and not the
    // button's label.
    change(play, [](TReplayWatch& w) { w.SetPaused(!w.Paused()); });
    change(back5, [](TReplayWatch& w) { w.Move(-kFiveSeconds); });
    change(back1, [](TReplayWatch& w) { w.Move(-1); });
    change(forward1, [](TReplayWatch& w) { w.Move(1); });
    change(forward5, [](TReplayWatch& w) { w.Move(kFiveSeconds); });
    change(slower, [](TReplayWatch& w) { w.Slower(); });
    change(faster, [](TReplayWatch& w) { w.Faster(); });
    // A drag, a click on the groove, a key on the slider: the watch moves
    // to where the slider is going (its value follows at the next update).
    connect(slider, &QSlider::actionTriggered, this, [this] {
        // When actionTriggered comes, sliderPosition() is already the new place but value() is
        // still the old one. Update's setValue() does not emit this signal, so refreshing the bar
        // never causes a seek.
        const int tick = slider->sliderPosition();
        if (on_change)
            on_change([tick](TReplayWatch& w) { w.Seek(tick); });
    });
}

void TWatchBar::SetVisible(bool shown)
{
    for (QWidget* w : {static_cast<QWidget*>(stop), static_cast<QWidget*>(play), static_cast<QWidget*>(back5),
                       static_cast<QWidget*>(back1), static_cast<QWidget*>(forward1),
                       static_cast<QWidget*>(forward5), static_cast<QWidget*>(slower),
                       static_cast<QWidget*>(speed), static_cast<QWidget*>(faster),
                       static_cast<QWidget*>(slider), static_cast<QWidget*>(time)})
        w->setVisible(shown);
}

void TWatchBar::Update(const TReplayWatch& watch)
{
    play->setText(watch.Paused() ? tr("Play") : tr("Pause"));
    speed->setText(QString::fromStdString(SpeedText(watch.Speed())));
    // The range is set before the value, since the slider clamps a value to its current maximum.
    slider->setMaximum(watch.End());  // shorter, where a hash differs
    // A handle held by the mouse is left alone, or each update would pull it from under the
    // pointer. Otherwise it shows Target(), so during a seek it waits at the destination.
    if (!slider->isSliderDown())
        slider->setValue(watch.Target());
    const auto shown = [](std::int32_t tick) { return QString::fromStdString(TickTime(tick)); };
    QString text = QStringLiteral("%1 / %2").arg(shown(watch.Tick()), shown(watch.End()));
    if (watch.Seeking()) {
        // The way there is played between frames; Escape still stops.
        text = tr("Going to %1: %2 %").arg(shown(watch.Target())).arg(static_cast<int>(watch.SeekProgress() * 100.0));
    } else if (watch.AtEnd()) {
        // The first reason that fits wins: with End() at 3000 and Ticks() at 5000 the text says
        // the replay differs, whatever end was recorded. A recorded end with a negative winner
        // leaves the plain time.
        const TReplay& r = watch.Replay();
        if (watch.End() < r.Ticks())
            text = tr("%1: differs here").arg(text);
        else if (!r.end)
            text = tr("%1: incomplete").arg(text);
        else if (r.end->winner >= 0)
            text = tr("%1: %2 won").arg(text, QString::fromStdString(r.header.setup.players[r.end->winner].name));
    }
    time->setText(text);
}
