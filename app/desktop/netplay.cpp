#include "app/desktop/netplay.h"

#include "playing/gameloop.h"


#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

TNetClientConfig ClientConfig(const std::string& host, std::uint16_t port, const std::string& password,
                              const TNetPlay::TLocal& local, const std::filesystem::path& record_dir)
{
    TNetClientConfig c;
    c.host = host;
    c.port = port;
    c.password = password;
    c.record_dir = record_dir;
    c.prune = true;
    for (std::int32_t p : local.players) {
        c.players.push_back(local.options[static_cast<std::size_t>(p)]);
        c.computer.push_back(local.computer[static_cast<std::size_t>(p)]);
    }
    return c;
}

} // namespace

TNetPlay::~TNetPlay()
{
    if (client)
        client->Close(500);
    client.reset();
    if (server) {
        server->terminate();
        if (!server->waitForFinished(2000))
            server->kill();
    }
}

std::unique_ptr<TNetPlay> TNetPlay::Host(TGame& game, TGameHost& host, std::uint16_t port,
                                         const std::string& password, const TLocal& local,
                                         const std::filesystem::path& record_dir)
{
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, host));
    play->port = port;
    play->input = local.input;
    play->server = std::make_unique<QProcess>();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zozoviriroduva-server");
    const QStringList arguments = {QStringLiteral("--port"), QString::number(port), QStringLiteral("--games"),
                             QStringLiteral("0")};
    play->server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The password goes by the environment, which other users cannot read
    // (a command line they can).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ZOZO_SERVER_PASSWORD"));
    if (!password.empty())
        environment.insert(QStringLiteral("ZOZO_SERVER_PASSWORD"), QString::fromStdString(password));
    play->server->setProcessEnvironment(environment);
    // The server ends with the game that started it, however the game
    // ends: a crashed game leaves no server holding the port.
    const pid_t parent = getpid();
    play->server->setChildProcessModifier([parent] {
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
            _exit(1);
    });
    play->server->start(program, arguments);
    if (!play->server->waitForStarted(3000))
        throw TNetError("the game's server (" + program.toStdString() + ") could not be started");
    // The server fails at once when the port is taken.
    if (play->server->waitForFinished(300))
        throw TNetError("port " + std::to_string(port) + " cannot be taken (is another program using it?)");
    play->client = std::make_unique<TNetClient>(game, ClientConfig("127.0.0.1", port, password, local, record_dir));
    return play;
}

std::unique_ptr<TNetPlay> TNetPlay::Join(TGame& game, TGameHost& host, const std::string& address,
                                         std::uint16_t port, const std::string& password, const TLocal& local,
                                         const std::filesystem::path& record_dir)
{
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, host));
    play->port = port;
    play->input = local.input;
    play->client = std::make_unique<TNetClient>(game, ClientConfig(address, port, password, local, record_dir));
    return play;
}

void TNetPlay::Run(double)
{
    // This machine's people play with the keys and pads; the network keeps
    // its own time.
    const std::vector<TGameEvent> events = client->Pump([this] { return input->TakeFrame(); });
    const TGameEvent* over = CarryOut(Game().State(), events, host, false);
    game_over = over ? std::optional<TGameEvent>(*over) : std::nullopt;
}

std::vector<std::string> TNetPlay::OwnAddresses()
{
    std::vector<std::string> addresses;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.push_back(a.toString().toStdString());
    return addresses;
}
