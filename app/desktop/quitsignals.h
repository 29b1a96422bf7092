#pragma once
// Ends the program on SIGTERM and SIGINT (a desktop session logging out, ^C
// in a terminal) through the normal Qt shutdown: every event loop returns,
// main returns 0 and the windows' destructors write the player's files.
//
// The handler only writes a byte to a pipe; the event loop reads it and
// quits, since nothing else may run inside a signal handler.

#include <QObject>
#include <csignal>
#include <initializer_list>
#include <signal.h>
#include <utility>
#include <vector>

class QSocketNotifier;

class TQuitOnSignals : public QObject {
    Q_OBJECT

public:
    // Needs a QCoreApplication. One at a time; the previous handlers come
    // back when it is destroyed. A signal that is ignored at construction
    // stays ignored.
    explicit TQuitOnSignals(std::initializer_list<int> signal_numbers = {SIGTERM, SIGINT}, QObject* parent = nullptr);
    ~TQuitOnSignals() override;
    TQuitOnSignals(const TQuitOnSignals&) = delete;
    TQuitOnSignals& operator=(const TQuitOnSignals&) = delete;

    // False when the pipe or a handler could not be set up (the signals
    // then keep their previous handling).
    bool Active() const { return active; }

private:
    void Received();

    int pipe_ends[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> previous;
    bool active = false;
};
