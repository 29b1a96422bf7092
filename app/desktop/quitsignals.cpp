#include "app/desktop/quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t write_end = -1;

void OnSignal(int signal_number)
{
    const int saved_errno = errno;
    const char byte = static_cast<char>(signal_number);
    // Non-blocking: with the pipe full a quit is already on its way.
    [[maybe_unused]] const ssize_t written = write(write_end, &byte, 1);
    errno = saved_errno;
}

} // namespace

TQuitOnSignals::TQuitOnSignals(std::initializer_list<int> signal_numbers, QObject* parent) : QObject(parent)
{
    if (write_end != -1 || pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TQuitOnSignals::Received);
    write_end = pipe_ends[1];

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    active = true;
    for (int signal_number : signal_numbers) {
        struct sigaction old {};
        // A signal the program was started with ignored (^C for a job in the
        // background) stays ignored, as the one who started it asked.
        if (sigaction(signal_number, nullptr, &old) != 0) {
            active = false;
        } else if (old.sa_handler != SIG_IGN) {
            if (sigaction(signal_number, &action, nullptr) == 0)
                previous.emplace_back(signal_number, old);
            else
                active = false;
        }
    }
}

TQuitOnSignals::~TQuitOnSignals()
{
    for (const auto& [signal_number, old] : previous)
        sigaction(signal_number, &old, nullptr);
    if (pipe_ends[1] != -1) {
        write_end = -1;
        delete notifier;
        close(pipe_ends[0]);
        close(pipe_ends[1]);
    }
}

void TQuitOnSignals::Received()
{
    char bytes[16];
    while (read(pipe_ends[0], bytes, sizeof bytes) > 0) {
    }
    // exit() rather than quit(): it ends every event loop, a modal window's
    // too, and cannot be refused by a window that ignores its close event.
    QCoreApplication::exit(0);
}
