#pragma once
// The transport bar of a replay watched, in the main window's column of
// buttons and log, which it takes the place of: Stop, Play and Pause, a
// tick or five seconds back and forward, slower and faster with the speed,
// a slider over the whole replay and the time.

#include <QObject>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class TReplayWatch;
class TScaledLayout;

class TWatchBar : public QObject {
    Q_OBJECT

public:
    // Its controls on window, placed by layout at the window's design size;
    // hidden until shown.
    TWatchBar(QWidget* window, TScaledLayout& layout);

    // What the controls ask of the watch: a change, which the window makes
    // (and shows); and Stop.
    std::function<void(const std::function<void(TReplayWatch&)>&)> on_change;
    std::function<void()> on_stop;

    void SetVisible(bool shown);
    // The bar brought up to date with the watch: Play or Pause, the speed,
    // the slider's range and place, and the time (or how far a move has
    // come, or why the watch ends where it does).
    void Update(const TReplayWatch& watch);

private:
    QPushButton* stop = nullptr;      // "stop watching"
    QPushButton* play = nullptr;      // "play": Play or Pause
    QPushButton* back5 = nullptr;     // "back five seconds"
    QPushButton* back1 = nullptr;     // "back one tick"
    QPushButton* forward1 = nullptr;  // "forward one tick"
    QPushButton* forward5 = nullptr;  // "forward five seconds"
    QPushButton* slower = nullptr;    // "slower"
    QLabel* speed = nullptr;          // "speed"
    QPushButton* faster = nullptr;    // "faster"
    QSlider* slider = nullptr;        // "position": where in the replay
    QLabel* time = nullptr;           // "time"
};
