// The Network window over loopback, with the headless server as the host
// (ZOZO_SERVER names it); run only inside a network namespace of the test's
// own (tests/net/in-netns). Joining says how long it has tried, a password
// is asked and given, the lobby shows this machine's own round trip, a
// host that closes is a normal end, not an error, and hosting says what the
// router answered when asked to forward the port.

#include "gui/mainwindowfixture.h"
#include "app/desktop/networkwindow.h"
#include "app/desktop/networkwiring.h"
#include "game/game.h"
#include "net/netclient.h"
#include "net/transport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdlib>
#include <functional>

namespace {

class NetworkWindowOnLoopback : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        network = std::make_unique<TNetworkWindow>(form.get());
        ConnectNetworkWindow(*network, *form);
        Child<QTimer>("tick timer")->start();  // the network game is pumped by the game loop's timer
    }
    void TearDown() override
    {
        form->LeaveGame();
        network.reset();
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(2000);
        }
        MainWindowTest::TearDown();
    }
    // The headless server on port, with its options.
    void StartServer(std::uint16_t port, QStringList options)
    {
        const char* program = std::getenv("ZOZO_SERVER");
        ASSERT_NE(program, nullptr) << "ZOZO_SERVER names the server";
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QString::fromLocal8Bit(program), QStringList{"--port", QString::number(port)} + options);
        ASSERT_TRUE(server.waitForStarted(3000));
        QTest::qWait(300);
    }
    // Waits until what holds, or ms pass; whether it held.
    static bool Until(const std::function<bool()>& what, int ms)
    {
        return QTest::qWaitFor(what, ms);
    }
    // The Network window's control of that name.
    template <class T>
    T* Control(const char* name) const
    {
        return Named<T>(network.get(), QString::fromLatin1(name));
    }
    QString Status() const { return Control<QLabel>("status")->text(); }

    std::unique_ptr<TNetworkWindow> network;
    QProcess server;
};

} // namespace

TEST_F(NetworkWindowOnLoopback, JoiningWhereNothingAnswersSaysHowLongItHasTried)
{
    network->show();
    Control<QLineEdit>("address")->setText(QStringLiteral("127.0.0.1"));
    Control<QSpinBox>("join port")->setValue(40999);
    QTest::mouseClick(Control<QPushButton>("join"), Qt::LeftButton);
    EXPECT_TRUE(Until([this] { return Status() == "Connecting to 127.0.0.1:40999... (0 s, at most 10)"; }, 500))
        << Status().toStdString();
    EXPECT_TRUE(Until([this] { return Status() == "Connecting to 127.0.0.1:40999... (2 s, at most 10)"; }, 3000))
        << Status().toStdString();
}

TEST_F(NetworkWindowOnLoopback, APasswordIsAskedTheLobbyShowsOwnRoundTripAndAClosingHostIsNoError)
{
    StartServer(40998, {"--games", "0", "--password", "pw"});
    network->show();
    Control<QLineEdit>("address")->setText(QStringLiteral("127.0.0.1"));
    Control<QSpinBox>("join port")->setValue(40998);
    Control<QLineEdit>("password")->setText(QStringLiteral("wrong"));
    QTest::mouseClick(Control<QPushButton>("join"), Qt::LeftButton);
    ASSERT_TRUE(Until([this] { return !errors.empty(); }, 5000));
    EXPECT_EQ(errors[0], "the host refused this machine: the password is wrong");
    errors.clear();

    network->Refresh();  // its fields open again, as they do within a fifth of a second
    Control<QLineEdit>("password")->setText(QStringLiteral("pw"));
    QTest::mouseClick(Control<QPushButton>("join"), Qt::LeftButton);
    ASSERT_TRUE(Until([this] { return form->Net() && form->Net()->Client().State() == TNetClientState::LOBBY; }, 5000));
    // This machine's row: "this machine", and its own round trip.
    const QTableWidget* lobby = Control<QTableWidget>("lobby");
    ASSERT_TRUE(Until([lobby] { return lobby->item(0, 2)->text() == "this machine"; }, 3000));
    network->Refresh();
    EXPECT_TRUE(lobby->item(0, 3)->text().endsWith(" ms, direct")) << lobby->item(0, 3)->text().toStdString();

    // The host ends (as a hosting window's server does when its player
    // leaves): the lobby closes with a word, not an error.
    server.terminate();
    ASSERT_TRUE(Until([this] { return form->Net() == nullptr; }, 5000));
    network->Refresh();
    EXPECT_EQ(Status(), "The host has closed the game.");
    EXPECT_TRUE(errors.empty()) << errors[0].toStdString();
    EXPECT_TRUE(server.waitForFinished(3000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
}

// The people of this machine play with the keys of "controls.txt" as it is
// when a network game begins, as at Start: a damaged file is told before
// anything is hosted, and a good one is read anew.
TEST_F(NetworkWindowOnLoopback, ADamagedControlsFileIsToldBeforeHostingAndAGoodOneIsReadAnew)
{
    const std::string shipped = ReadFile("controls.txt");
    ASSERT_EQ(shipped.rfind("87 ", 0), 0u);  // player 1 speeds up with W
    WriteFile("controls.txt", "87\n65\nsixty-eight\n");
    try {
        form->HostGame(40980, "");  // below the rendezvous relays' ports, 40991 on
        ADD_FAILURE() << "a game was hosted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("controls.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form->Net(), nullptr);
    EXPECT_NO_THROW(TNetTransport::Listen(40996, 1));  // nothing holds the port

    WriteFile("controls.txt", "89 " + shipped.substr(3));  // and now with Y
    form->HostGame(40980, "");  // below the rendezvous relays' ports, 40991 on
    ASSERT_NE(form->Net(), nullptr);
    EXPECT_EQ(form->Input().Bindings()[0][CONTROL_ACCELERATE], 89);
    form->LeaveGame();
}

// Hosting from the window runs the host in this program: the window's own
// machine joins it, the port is held while it hosts (another host is told
// so), a machine that joins hears its password asked, and leaving ends the
// host and frees the port.
TEST_F(NetworkWindowOnLoopback, HostingRunsTheHostHereAndLeavingFreesItsPort)
{
    form->HostGame(40997, "pw");
    ASSERT_TRUE(form->Net() && form->Net()->Hosting());
    ASSERT_TRUE(Until([this] { return form->Net()->Client().State() == TNetClientState::LOBBY; }, 5000));
    try {
        TNetTransport::Listen(40997, 1);
        ADD_FAILURE() << "a second host took the port";
    } catch (const TNetError& e) {
        EXPECT_EQ(std::string(e.what()), "port 40997 cannot be taken (is another program using it?)");
    }
    TNetClientConfig wrong;
    wrong.port = 40997;
    wrong.password = "not it";
    TGame other(1);
    TNetClient stranger(other, wrong);
    ASSERT_TRUE(Until([&stranger] {
        stranger.Pump([] { return TInputFrame{}; });
        return stranger.State() == TNetClientState::FAILED;
    }, 5000));
    EXPECT_EQ(stranger.Error(), "the host refused this machine: the password is wrong");

    form->LeaveGame();
    EXPECT_EQ(form->Net(), nullptr);
    EXPECT_NO_THROW(TNetTransport::Listen(40997, 1));
}

// Hosting asks the router to forward the port, and the window says what it
// answered: in a namespace of loopback alone, that no router did; in a home
// of the test internet (tests/net/router names the router's public address
// in ZOZO_ROUTER_PUBLIC), where friends join.
TEST_F(NetworkWindowOnLoopback, HostingSaysWhatTheRouterAnswered)
{
    const std::uint16_t port = 40995;
    const char* router = std::getenv("ZOZO_ROUTER_PUBLIC");
    const QString words = router ? QStringLiteral("Your router opened port %1: friends can join %2:%1")
                                       .arg(port)
                                       .arg(QString::fromLatin1(router))
                                 : QStringLiteral("No router answered UPnP or NAT-PMP");
    network->show();
    form->HostGame(port, "");
    ASSERT_TRUE(form->Net() && form->Net()->Hosting());
    const auto hint = [this] { return Control<QLabel>("hint")->text(); };
    EXPECT_TRUE(Until([&] { return hint().startsWith(words + "\n"); }, 5000)) << hint().toStdString();
    form->LeaveGame();
}

// Hosting through a rendezvous (the server in its rendezvous mode, here on
// loopback): the window tells the invite code, a machine joins by it, and
// the lobby says that machine's path.
TEST_F(NetworkWindowOnLoopback, HostingThroughARendezvousTellsTheCodeAFriendJoinsBy)
{
    StartServer(40990, {"--rendezvous"});
    TSettings settings = form->Settings();
    settings.net_rendezvous = "127.0.0.1:40990";
    ASSERT_EQ(form->ApplySettings(settings), QString());
    network->show();
    form->HostGame(40980, "");  // below the rendezvous relays' ports, 40991 on
    ASSERT_TRUE(form->Net() && form->Net()->Hosting());
    const auto hint = [this] { return Control<QLabel>("hint")->text(); };
    const QRegularExpression told(QStringLiteral("\nInvite code: ([A-Z0-9]{4}-[A-Z0-9]{4}) \\(friends type it under "
                                                 "Join a game, with the rendezvous 127.0.0.1:40990\\)$"));
    ASSERT_TRUE(Until([&] { return told.match(hint()).hasMatch(); }, 5000)) << hint().toStdString();
    const std::string code = told.match(hint()).captured(1).toStdString();

    TNetClientConfig friendly;
    friendly.invite = TInviteCode::Parse(code);
    friendly.via = {"127.0.0.1", 40990};
    friendly.players = {TPlayerData{"Bo", 1, 2, 0x00ff00}};
    TGame other(1);
    TNetClient joining(other, friendly);
    ASSERT_TRUE(Until([&joining] {
        joining.Pump([] { return TInputFrame{}; });
        return joining.State() == TNetClientState::LOBBY;
    }, 8000)) << joining.Error();
    auto* lobby = Control<QTableWidget>("lobby");
    EXPECT_TRUE(Until([&] {
        joining.Pump([] { return TInputFrame{}; });
        const QTableWidgetItem* item = lobby->item(1, 3);
        return item && item->text().endsWith(QStringLiteral(" ms, punched"));
    }, 3000)) << (lobby->item(1, 3) ? lobby->item(1, 3)->text().toStdString() : std::string("no seat 2"));
    form->LeaveGame();
}
