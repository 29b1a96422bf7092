// The Network window without a network: the remembered fields come back
// when it is shown and are kept when the player hosts or joins, a machine
// of no players is shown to watch, and what cannot be done is said in the
// window.

#include "app/desktop/networkwindow.h"
#include "gui/named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

// The callbacks go in before show(), because showing the window is what reads the remembered
// fields. Each value given by load_fields is then read back from its widget, some are changed, and
// a click on "host" must hand the result to both keep_fields and on_host.
TEST(NetworkWindowTest, TheFieldsComeBackWhenShownAndAreKeptOnHost)
{
    TNetworkWindow window(nullptr);
    // In order: host port, address, join port, players, input delay, lockstep, rendezvous. The two
    // ports differ so that a mix-up between the host and join boxes shows, and 0 players must
    // appear as "none: watch" rather than as a number.
    window.load_fields = [] {
        return TNetworkWindow::TFields{40200, "10.0.0.5", 40300, 0, 2, false, "rv.example.org:40100"};
    };
    // Empty until the callback runs, so a click that keeps nothing can be told from one that keeps
    // default values.
    std::optional<TNetworkWindow::TFields> kept;
    window.keep_fields = [&kept](const TNetworkWindow::TFields& f) { kept = f; };
    std::optional<std::uint16_t> hosted;
    std::string host_password;
    window.on_host = [&](std::uint16_t port, const std::string& password) {
        hosted = port;
        host_password = password;
    };
    window.show();
    ExpectEachNamedOnce(&window);
    for (const char* group : {"hosting", "joining"})
        ExpectEachNamedOnce(Named<QGroupBox>(&window, group));

    EXPECT_EQ(Named<QSpinBox>(&window, "host port")->value(), 40200);
    EXPECT_EQ(Named<QLineEdit>(&window, "address")->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(Named<QSpinBox>(&window, "join port")->value(), 40300);
    EXPECT_EQ(Named<QSpinBox>(&window, "players")->text(), QStringLiteral("none: watch"));
    auto* delay = Named<QSpinBox>(&window, "input delay");
    EXPECT_EQ(delay->text(), QStringLiteral("2 ticks"));
    EXPECT_FALSE(Named<QCheckBox>(&window, "lockstep")->isChecked());
    EXPECT_EQ(Named<QLineEdit>(&window, "rendezvous")->text(), QStringLiteral("rv.example.org:40100"));
    // Lockstep plays with the host's delay: this machine's is not asked.
    Named<QCheckBox>(&window, "lockstep")->setChecked(true);
    EXPECT_FALSE(delay->isEnabled());
    Named<QCheckBox>(&window, "lockstep")->setChecked(false);
    EXPECT_TRUE(delay->isEnabled());
    delay->setValue(1);
    EXPECT_EQ(delay->text(), QStringLiteral("1 tick"));
    // The lowest value of the box stands for no chosen delay: it reads "automatic" here and is
    // kept as nullopt, not as a number, when the game is hosted below.
    delay->setValue(delay->minimum());
    EXPECT_EQ(delay->text(), QStringLiteral("automatic"));
    // No game yet: nothing to start or leave.
    EXPECT_FALSE(Named<QPushButton>(&window, "start")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(&window, "leave")->isEnabled());

    // Both values now differ from the loaded ones (0 players and port 40200), so finding 2 and
    // 40500 in the kept fields shows they were read from the widgets. The address and the
    // rendezvous are left alone and must come through unchanged.
    Named<QSpinBox>(&window, "players")->setValue(2);
    Named<QSpinBox>(&window, "host port")->setValue(40500);
    // The password is typed, hidden, and given to the game; the fields kept
    // have no room for it.
    EXPECT_EQ(Named<QLineEdit>(&window, "password")->echoMode(), QLineEdit::Password);
    QTest::keyClicks(Named<QLineEdit>(&window, "password"), QStringLiteral("s3cret"));
    QTest::mouseClick(Named<QPushButton>(&window, "host"), Qt::LeftButton);
    // Ends the test here if the click hosted nothing, since the next line dereferences the
    // optional.
    ASSERT_TRUE(hosted.has_value());
    EXPECT_EQ(*hosted, 40500);
    EXPECT_EQ(host_password, "s3cret");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->host_port, 40500);
    EXPECT_EQ(kept->address, "10.0.0.5");
    EXPECT_EQ(kept->players, 2);
    EXPECT_EQ(kept->input_delay, std::nullopt);
    EXPECT_FALSE(kept->lockstep);
    EXPECT_EQ(kept->rendezvous, "rv.example.org:40100");
}

// Each case clicks "join by code" in a fresh window, so neither a status text nor a kept field can
// carry over from the case before. A refused join must call neither on_join_code nor keep_fields.
TEST(NetworkWindowTest, AJoinByCodeNeedsTheCodeAndTheRendezvousAndSaysWhatIsMissing)
{
    struct TCase {
        const char* code;
        const char* rendezvous;
        const char* said;  // nullptr: joined
    };
    // The first three rows each spoil one thing: no code, no rendezvous, a rendezvous without its
    // port. The last has spaces around the rendezvous, which must be accepted and kept without
    // them.
    const TCase cases[] = {
        {"", "rv.example.org:40100", "Type the invite code first."},
        {"k7qf mxrd", "", "Type the rendezvous that gave the code first (its HOST:PORT)."},
        {"k7qf mxrd", "rv.example.org", "The rendezvous is its HOST:PORT, such as rendezvous.example.org:40100."},
        {"k7qf mxrd", " rv.example.org:40100 ", nullptr},
    };
    for (const TCase& c : cases) {
        // Names the case in any failure below, as the expectations are the same lines for every
        // row.
        SCOPED_TRACE(std::string(c.code) + " through " + c.rendezvous);
        TNetworkWindow window(nullptr);
        std::optional<TNetworkWindow::TFields> kept;
        window.keep_fields = [&kept](const TNetworkWindow::TFields& f) { kept = f; };
        std::optional<std::string> joined;
        window.on_join_code = [&joined](const std::string& code, const std::string&) { joined = code; };
        window.show();
        Named<QLineEdit>(&window, "rendezvous")->setText(QString::fromUtf8(c.rendezvous));
        QTest::keyClicks(Named<QLineEdit>(&window, "invite code"), QString::fromUtf8(c.code));
        QTest::mouseClick(Named<QPushButton>(&window, "join by code"), Qt::LeftButton);
        if (c.said) {
            EXPECT_FALSE(joined.has_value());
            EXPECT_FALSE(kept.has_value());
            EXPECT_EQ(Named<QLabel>(&window, "status")->text(), QString::fromUtf8(c.said));
        } else {
            // An empty optional equals no string, so this also fails when the callback never ran.
            // The code arrives with its inner space as typed.
            EXPECT_EQ(joined, c.code);
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(kept->rendezvous, "rv.example.org:40100");
        }
    }
}

// Covers two ways for a join to fail: refused by the window before on_join is called, and failed
// by on_join itself, which reports by throwing. Both must end as text in the "status" label.
TEST(NetworkWindowTest, AJoinThatCannotBeDoneSaysWhyInTheWindow)
{
    TNetworkWindow window(nullptr);
    std::int32_t joins = 0;
    std::string join_password;
    window.on_join = [&](const std::string&, std::uint16_t, const std::string& password) {
        ++joins;
        join_password = password;
        // The window has to catch this inside its click handler, as Qt does not support exceptions
        // passing through its event loop. The status must then repeat the message word for word.
        throw std::runtime_error("no answer from 10.0.0.9:40123");
    };
    window.show();

    // Nothing has been typed yet, so the click must stop at the missing address and leave the
    // count of joins at 0.
    QTest::mouseClick(Named<QPushButton>(&window, "join"), Qt::LeftButton);
    EXPECT_EQ(joins, 0);
    EXPECT_EQ(Named<QLabel>(&window, "status")->text(), QStringLiteral("Type the host's address first."));

    // The spaces around the address must not keep the join from being tried.
    Named<QLineEdit>(&window, "address")->setText(QStringLiteral(" 10.0.0.9 "));
    Named<QLineEdit>(&window, "password")->setText(QStringLiteral("open sesame"));
    QTest::mouseClick(Named<QPushButton>(&window, "join"), Qt::LeftButton);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(join_password, "open sesame");
    EXPECT_EQ(Named<QLabel>(&window, "status")->text(), QStringLiteral("no answer from 10.0.0.9:40123"));
    // The failure is told in the status alone; the hint has nothing to add.
    EXPECT_TRUE(Named<QLabel>(&window, "hint")->text().isEmpty());
}
