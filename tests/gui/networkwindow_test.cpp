// The Network window without a network: the remembered fields come back
// when it is shown and are kept when the player hosts or joins, a machine
// of no players is shown to watch, and what cannot be done is said in the
// window.

#include "app/desktop/networkwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

TEST(NetworkWindowTest, TheFieldsComeBackWhenShownAndAreKeptOnHost)
{
    TNetworkWindow form(nullptr);
    form.load_fields = [] { return TNetworkWindow::TFields{40200, "10.0.0.5", 40300, 0}; };
    std::optional<TNetworkWindow::TFields> kept;
    form.keep_fields = [&kept](const TNetworkWindow::TFields& f) { kept = f; };
    std::optional<std::uint16_t> hosted;
    std::string host_password;
    form.on_host = [&](std::uint16_t port, const std::string& password) {
        hosted = port;
        host_password = password;
    };
    form.show();

    EXPECT_EQ(form.HostPort()->value(), 40200);
    EXPECT_EQ(form.Address()->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(form.JoinPort()->value(), 40300);
    EXPECT_EQ(form.Players()->text(), QStringLiteral("none: watch"));
    // No game yet: nothing to start or leave.
    EXPECT_FALSE(form.StartButton()->isEnabled());
    EXPECT_FALSE(form.LeaveButton()->isEnabled());

    form.Players()->setValue(2);
    form.HostPort()->setValue(40500);
    // The password is typed, hidden, and given to the game; the fields kept
    // have no room for it.
    EXPECT_EQ(form.Password()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(form.Password(), QStringLiteral("s3cret"));
    QTest::mouseClick(form.HostButton(), Qt::LeftButton);
    ASSERT_TRUE(hosted.has_value());
    EXPECT_EQ(*hosted, 40500);
    EXPECT_EQ(host_password, "s3cret");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->host_port, 40500);
    EXPECT_EQ(kept->address, "10.0.0.5");
    EXPECT_EQ(kept->players, 2);
}

TEST(NetworkWindowTest, AJoinThatCannotBeDoneSaysWhyInTheWindow)
{
    TNetworkWindow form(nullptr);
    std::int32_t joins = 0;
    std::string join_password;
    form.on_join = [&](const std::string&, std::uint16_t, const std::string& password) {
        ++joins;
        join_password = password;
        throw std::runtime_error("no answer from 10.0.0.9:40123");
    };
    form.show();

    QTest::mouseClick(form.JoinButton(), Qt::LeftButton);
    EXPECT_EQ(joins, 0);
    EXPECT_EQ(form.Status()->text(), QStringLiteral("Type the host's address first."));

    form.Address()->setText(QStringLiteral(" 10.0.0.9 "));
    form.Password()->setText(QStringLiteral("open sesame"));
    QTest::mouseClick(form.JoinButton(), Qt::LeftButton);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(join_password, "open sesame");
    EXPECT_EQ(form.Status()->text(), QStringLiteral("no answer from 10.0.0.9:40123"));
    EXPECT_TRUE(form.Hint()->text().isEmpty());
}
