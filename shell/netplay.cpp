/*
 * Plays a network game for this machine's players, through a client that joins another host or a
 * server process started here. Pump drives the client and hands it Produce as its source of input;
 * when a game begins, Pump also seats the computer players, whose moves Produce then collects.
 * Both give out seats by one rule: the client's seats, in rising order, take the entries of
 * local.players in turn.
 */
#include "shell/netplay.h"

#include "game/game.h"
#include "game/world.h"
#include "input/actions.h"
#include "options/options.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>

namespace {

TNetClientConfig ClientConfig(const std::string& host, std::uint16_t port, const TNetPlay::TLocal& local,
                              const std::filesystem::path& record_dir)
{
    TNetClientConfig c;
    c.host = host;
    c.port = port;
    c.record_dir = record_dir;
    c.prune = true;
    // Keeps the order of local.players, by which seats are given out later; a player without an
    // option record goes in with default data.
    for (std::int32_t p : local.players)
        c.players.push_back(OPT_PLAYER[static_cast<std::size_t>(p)] ? *OPT_PLAYER[static_cast<std::size_t>(p)]
                                                                   : DefaultPlayerData(p));
    return c;
}

} // namespace

TNetPlay::TNetPlay(TGame& g, const TLocal& l) : game(g), local(l) {}

TNetPlay::~TNetPlay()
{
    bots.Seat({}, 0);
    // The client closes before the server is stopped, so a server started here is still running
    // while it does.
    if (client)
        client->Close(500);
    client.reset();
    if (server) {
        server->terminate();
        if (!server->waitForFinished(2000))
            server->kill();
    }
}

std::unique_ptr<TNetPlay> TNetPlay::Host(TGame& game, std::uint16_t port, const TLocal& local,
                                         const std::filesystem::path& record_dir)
{
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, local));
    play->port = port;
    // Owned by play from here on, so a throw below ends the server through the destructor.
    play->server = std::make_unique<QProcess>();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zozoviriroduva-server");
    QStringList arguments = {QStringLiteral("--port"), QString::number(port), QStringLiteral("--games"),
                             QStringLiteral("0")};
    play->server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    play->server->start(program, arguments);
    if (!play->server->waitForStarted(3000))
        throw TNetError("the game's server (" + program.toStdString() + ") could not be started");
    // The server fails at once when the port is taken.
    if (play->server->waitForFinished(300))
        throw TNetError("port " + std::to_string(port) + " cannot be taken (is another program using it?)");
    play->client = std::make_unique<TNetClient>(game, ClientConfig("127.0.0.1", port, local, record_dir));
    return play;
}

std::unique_ptr<TNetPlay> TNetPlay::Join(TGame& game, const std::string& host, std::uint16_t port,
                                         const TLocal& local, const std::filesystem::path& record_dir)
{
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, local));
    play->port = port;
    play->client = std::make_unique<TNetClient>(game, ClientConfig(host, port, local, record_dir));
    return play;
}

TInputFrame TNetPlay::Produce()
{
    // The keys and pads first, by this machine's players; then the
    // computer players, by the seats they play.
    const TInputFrame keys = TakeInputFrame();
    // Runs after the keys' frame is taken, so that computer players' presses cannot enter it.
    bots.Play();
    const TInputFrame computed = TakeInputFrame();
    TInputFrame frame;
    std::int32_t i = 0;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (client->Seats() >> s & 1U) {
            // Seats beyond the local players keep their empty input.
            if (i >= static_cast<std::int32_t>(local.players.size()))
                break;
            const std::int32_t p = local.players[static_cast<std::size_t>(i++)];
            // Keys are indexed by local player, computed input by seat. With seats 1 and 3 and
            // players {0, 2}, seat 3 takes player 2: keys.players[2], or computed.players[3] if
            // the computer plays it.
            frame.players[static_cast<std::size_t>(s)] = local.computer[static_cast<std::size_t>(p)]
                                                             ? computed.players[static_cast<std::size_t>(s)]
                                                             : keys.players[static_cast<std::size_t>(p)];
        }
    return frame;
}

std::vector<TGameEvent> TNetPlay::Pump()
{
    std::vector<TGameEvent> events = client->Pump([this] { return Produce(); });
    // Comes before the check below, so that a new game already playing after this pump is seated
    // in the same call.
    if (client->TakeGameEnded())
        seated = false;
    if (client->State() == TNetClientState::PLAYING && !seated && !END_GAME) {
        // Each game, this machine's computer players take their seats.
        TSeats levels;
        std::int32_t i = 0;
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if ((client->Seats() >> s & 1U) && i < static_cast<std::int32_t>(local.players.size()))
                levels[static_cast<std::size_t>(s)] = local.computer[static_cast<std::size_t>(local.players[static_cast<std::size_t>(i++)])];
        bots.Seat(levels, game.Seed());
        // Input held or collected before the seating must not enter the frames produced from here
        // on.
        ReleaseAllInput();
        DropCollectedInput();
        seated = true;
    }
    return events;
}

std::vector<std::string> TNetPlay::OwnAddresses()
{
    std::vector<std::string> addresses;
    // Loopback is left out because another machine cannot reach this one by it.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.push_back(a.toString().toStdString());
    return addresses;
}
