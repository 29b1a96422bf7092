/*
 * Builds a network game in one of three ways and drives it frame by frame. Hosting first takes the
 * port, then runs a host with its own game on a second thread, then makes a client that joins it;
 * the two ways of joining make just the client. Run pumps that client, tells sounds as ticks are
 * played and other events once they are settled, and gathers disc corrections into shifts, which
 * Eased shrinks after drawing. The host's thread shares with the main one the stop flag, the
 * port_opened flag and the invite, the last under a lock.
 */
#include "app/desktop/netplay.h"

#include "audio/sound.h"
#include "playing/gamehost.h"
#include "playing/gameloop.h"
#include "playing/tickevents.h"


#include "core/random.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <cstdio>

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
    c.lockstep = local.lockstep;
    c.input_delay = local.input_delay;
    // Packs the chosen players together: players {0, 2} become entries 0 and 1 of both lists,
    // which must stay in step. Each p has to be a valid index into options and computer.
    for (std::int32_t p : local.players) {
        c.players.push_back(local.options[static_cast<std::size_t>(p)]);
        c.computer.push_back(local.computer[static_cast<std::size_t>(p)]);
    }
    return c;
}

} // namespace

TNetPlay::~TNetPlay()
{
    // The router is told while the machines hear the goodbye.
    if (port_mapper)
        port_mapper->Stop();
    // The client leaves while the host still runs, so that its goodbye has someone to hear it. The
    // null checks matter because this also runs when Host throws halfway, before the mapper or the
    // client exists.
    if (client)
        client->Close(500);
    client.reset();
    if (host_thread.joinable()) {
        host_stop = true;  // the host says goodbye to every machine, then ends
        // The thread uses host, host_game and the flags, so it must end before those members go;
        // destroying a joinable std::thread would also end the program.
        host_thread.join();
    }
    port_mapper.reset();
}

std::unique_ptr<TNetPlay> TNetPlay::Host(TGame& game, TGameHost& tell, std::uint16_t port,
                                         const std::string& password, const TLocal& local,
                                         const std::filesystem::path& record_dir)
{
    // The constructor is private, out of std::make_unique's reach. The object stays put on the
    // heap, so the pointers into it given to the host below still hold when the unique_ptr is
    // returned.
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, tell));
    play->port = port;
    TNetHostConfig config;
    config.port = port;
    config.games = 0;  // as long as this machine hosts
    config.fresh_seed = SystemSeed;
    config.password = password;
    config.stop = &play->host_stop;
    play->rendezvous = local.rendezvous;
    config.via = local.rendezvous;
    config.invited = [raw = play.get()](const std::optional<std::string>& code, const std::string& failure) {
        // Runs on the host's thread; Invite() takes the same lock and copies, so a reader never
        // sees a half-written answer.
        const std::lock_guard<std::mutex> hold(raw->invite_lock);
        raw->invite = TInvite{code, failure};
    };
    config.port_opened = &play->port_opened;
    play->host_game = std::make_unique<TGame>(std::uint64_t{0});
    // Takes the port now: a port another program holds is said at once.
    play->host = std::make_unique<TNetHost>(*play->host_game, config);
    play->host_thread = std::thread([host = play->host.get()] {
        // An exception that left the thread's function would end the whole program.
        try {
            const TNetReport report = host->Run();
            if (!report.error.empty())
                std::fprintf(stderr, "zozoviriroduva: the host: %s\n", report.error.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zozoviriroduva: the host: %s\n", e.what());
        }
    });
    // Once the port is this machine's, so that the router forwards it here.
    TPortMapperConfig mapping;
    mapping.port = port;
    mapping.changed = [opened = &play->port_opened](const TPortMapping& m) { *opened = m.Opened(); };
    play->port_mapper = std::make_unique<TPortMapper>(mapping);
    play->input = local.input;
    play->client = std::make_unique<TNetClient>(game, ClientConfig("127.0.0.1", port, password, local, record_dir));
    return play;
}

std::optional<TPortMapping> TNetPlay::PortMapping() const
{
    return port_mapper ? port_mapper->Result() : std::nullopt;
}

std::optional<TNetPlay::TInvite> TNetPlay::Invite() const
{
    const std::lock_guard<std::mutex> hold(invite_lock);
    return invite;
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

std::unique_ptr<TNetPlay> TNetPlay::JoinByCode(TGame& game, TGameHost& host, const TInviteCode& code,
                                               const std::string& password, const TLocal& local,
                                               const std::filesystem::path& record_dir)
{
    if (!local.rendezvous)
        throw TNetError("Give the rendezvous that gave the code first (its HOST:PORT).");
    std::unique_ptr<TNetPlay> play(new TNetPlay(game, host));
    play->rendezvous = local.rendezvous;
    play->input = local.input;
    // The empty address and port 0 are fillers: the code and the rendezvous lead to the host
    // instead.
    TNetClientConfig config = ClientConfig("", 0, password, local, record_dir);
    config.invite = code;
    config.via = *local.rendezvous;
    play->client = std::make_unique<TNetClient>(game, config);
    return play;
}

void TNetPlay::Run(double)
{
    // This machine's people play with the keys and pads; the network keeps
    // its own time.
    const std::vector<TTickPlayed> played = client->Pump([this] { return input->TakeFrame(); });
    ticks_played = played.size();
    if (client->GameNumber() != told_game) {
        told_game = client->GameNumber();
        ledger.NewGame();
    }
    // A sound is played once for an event, however often its tick is
    // played again, and cut when the event no longer happens; the log tells
    // only what the host's frames have settled.
    if (TSoundSink* sounds = tell.Sounds())
        for (const TTickPlayed& tick : played)
            ledger.Tell(tick.tick, tick.events, *sounds);
    ledger.Settled(client->Settled());
    for (const std::vector<TGameEvent>& events : client->TakeSettledEvents())
        TellEvents(Game().State(), events, tell, false);
    const TDiscShifts corrections = client->TakeCorrections();
    // Added, not assigned, so a correction that arrives while an earlier one is still easing joins
    // what is left: 3 remaining plus 8 gives 11.
    for (std::size_t s = 0; s < shifts.size(); ++s) {
        shifts[s].x += corrections[s].x;
        shifts[s].y += corrections[s].y;
    }
}

void TNetPlay::Eased()
{
    // Half the way each frame: a correction is gone in about four.
    for (TVector2& shift : shifts) {
        shift.x /= 2;
        shift.y /= 2;
        // Compares the squared length, so the cut is at half a unit. A shift of (4, 0) goes to 2,
        // 1 and 0.5, and the fourth call drops it; without the cut it would linger as ever smaller
        // fractions.
        if (shift.x * shift.x + shift.y * shift.y < 0.25)
            shift = TVector2(0, 0);
    }
}

std::vector<std::string> TNetPlay::OwnAddresses()
{
    std::vector<std::string> addresses;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.push_back(a.toString().toStdString());
    return addresses;
}
