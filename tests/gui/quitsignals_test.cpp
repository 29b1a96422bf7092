/*
 * Raises real signals in the test process and checks that TQuitOnSignals turns them into an
 * orderly end of the Qt event loop. SignalDisposition first sets a known handler, the object under
 * test then installs its own, and HandlerOf reads back which one is in force. Handlers belong to
 * the whole process, so the order of construction and destruction matters: the disposition must
 * outlive the TQuitOnSignals it surrounds.
 */
#include "app/desktop/quitsignals.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// Gives a signal a known disposition for one test, and the previous one
// back afterwards.
class SignalDisposition {
public:
    // A single call installs the handler and stores the previous action in saved, which the
    // destructor puts back.
    SignalDisposition(int signal_number, void (*handler)(int)) : signal_number(signal_number)
    {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, &saved);
    }
    ~SignalDisposition() { sigaction(signal_number, &saved, nullptr); }
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
    int signal_number;
    struct sigaction saved {};
};

// With no new action given, sigaction only reports the present one and changes nothing.
void (*HandlerOf(int signal_number))(int)
{
    struct sigaction now {};
    sigaction(signal_number, nullptr, &now);
    return now.sa_handler;
}

struct QuitCase {
    const char* name;
    int signal_number;
    bool in_modal_window;  // a logout while the options window is open
};

class QuitOnSignalsTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitOnSignalsTest, EndsEveryEventLoopWithStatusZeroThenRestoresTheHandler)
{
    const QuitCase& c = GetParam();
    // Stands outside the inner block, so SIG_DFL found at the end was restored by the destructor
    // of TQuitOnSignals and not by this one.
    const SignalDisposition defaults(c.signal_number, SIG_DFL);
    bool modal_returned = false;
    int status = -1;
    {
        TQuitOnSignals quit;
        ASSERT_TRUE(quit.Active());
        EXPECT_NE(HandlerOf(c.signal_number), SIG_DFL);
        QDialog dialog;
        const int signal_number = c.signal_number;
        if (c.in_modal_window) {
            // The raise is queued before exec() and so fires inside the dialog's own loop. Both
            // that loop and the outer one must end, and modal_returned shows that the inner one
            // did.
            QTimer::singleShot(0, &dialog, [&dialog, &modal_returned, signal_number] {
                QTimer::singleShot(0, [signal_number] { raise(signal_number); });
                dialog.exec();
                modal_returned = true;
            });
        } else {
            QTimer::singleShot(0, [signal_number] { raise(signal_number); });
        }
        // Unhandled, the signal would end the test binary; a quit that
        // never came would hang it, so a late guard ends the loop with 7.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(20000);
        status = QCoreApplication::exec();
    }
    // 0 can only come from the quit: -1 would mean exec() never gave a status, 7 that the guard
    // ended it.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(modal_returned, c.in_modal_window);
    EXPECT_EQ(HandlerOf(c.signal_number), SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitOnSignalsTest,
                         ::testing::Values(QuitCase{"Term", SIGTERM, false}, QuitCase{"Int", SIGINT, false},
                                           QuitCase{"TermInModalWindow", SIGTERM, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal already ignored at the start keeps SIG_IGN, while SIGTERM, at its default, is still
// taken over.
TEST(QuitOnSignals, ASignalStartedIgnoredStaysIgnored)
{
    const SignalDisposition ignored(SIGINT, SIG_IGN);
    const SignalDisposition defaults(SIGTERM, SIG_DFL);
    TQuitOnSignals quit;
    EXPECT_TRUE(quit.Active());
    EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
    EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
}

// While the first object lives, a second one must report itself inactive.
TEST(QuitOnSignals, OnlyOneAtATime)
{
    TQuitOnSignals first;
    TQuitOnSignals second;
    EXPECT_TRUE(first.Active());
    EXPECT_FALSE(second.Active());
}

} // namespace
