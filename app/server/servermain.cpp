// zozoviriroduva-server: hosts network games without a window, for players
// who cannot host from home (behind routers): the lobby and the host of
// every game, on a machine with a public address.
//
//   zozoviriroduva-server --port P [--via HOST:PORT] [--open-port [--port-lease S]] [--games N] [--seed S]
//                         [--ticks N] [--password W] [--record DIR [--prune]]
//   zozoviriroduva-server --rendezvous --port P [...]   (app/server/rendezvousmode)
//
// It starts a game as soon as all four seats are taken or a machine in the
// lobby asks, ends after N games (default: one; 0: never) or at SIGTERM or
// SIGINT (telling every machine it closed), and prints one JSON line:
// games, each game's last state hash, desyncs, stalls over 50 ms, bytes
// sent, the time played, the packets dropped and the error, if any. Exit
// status 0 when its games ended normally. With --open-port it asks the
// router to forward the port, as the game's window does when it hosts, and
// prints a JSON line of the answer as soon as it has one (and again when
// it changes): the router that opened it and where friends join.

#include "app/server/rendezvousmode.h"
#include "formats/wholenumber.h"
#include "core/random.h"
#include "core/threads.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "net/netaddress.h"
#include "net/nethost.h"
#include "net/portmapper.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {

const char* const kUsage =
    "usage: zozoviriroduva-server --port P [--via HOST:PORT] [--open-port [--port-lease S]] [--games N]\n"
    "                             [--seed S] [--ticks N] [--password W] [--record DIR [--prune]]\n"
    "  --port P      the UDP port to host on (forward it on your router)\n"
    "  --via HOST:PORT  registers with the rendezvous there and prints the invite\n"
    "                code friends join by, as soon as it has one: {\"invite\": \"CODE\"}\n"
    "  --open-port   asks the router to forward it (UPnP IGD, else NAT-PMP) and prints\n"
    "                what it said: {\"router\": \"upnp\"|\"natpmp\"|\"none\", \"public\": ADDRESS:PORT}\n"
    "                (in the line of the invite code, with --via)\n"
    "  --port-lease S  how long the router keeps it open unless renewed, in seconds\n"
    "                (default 3600; renewed halfway, removed at the end)\n"
    "  --games N     games to host before ending (default 1; 0: no end)\n"
    "  --seed S      the first game's seed (default: each game's is fresh)\n"
    "  --ticks N     each game ends after N ticks (of 10 ms) unless won before\n"
    "                (default 0: no limit)\n"
    "  --password W  machines must give it to join (or the environment's\n"
    "                ZOZO_SERVER_PASSWORD, which other users cannot read)\n"
    "  --record DIR  records every game as a replay in DIR\n"
    "  --prune       keeps only the newest 200 replays there, or as many as fit\n"
    "                in 100 MB, whichever are fewer (never those in DIR/kept)\n";

std::atomic<bool> stop{false};

void Stop(int)
{
    stop = true;
}

// Where friends find the host, one JSON line as soon as what was asked for
// is known: the invite code (--via) and what the router said
// (--open-port), and again when the router's answer changes. The code
// comes on the host's thread, the router's answer on the mapper's.
class TAnnouncement {
public:
    TAnnouncement(bool wants_invite, bool wants_router) : wants_invite(wants_invite), wants_router(wants_router) {}
    void Invited(const std::optional<std::string>& code, const std::string& failure)
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (!code)
            std::fprintf(stderr, "zozoviriroduva-server: no invite code: %s\n", failure.c_str());
        invite = code.value_or("");
        invite_known = true;
        PrintWhenKnown();
    }
    void Mapped(const TPortMapping& m)
    {
        const std::lock_guard<std::mutex> hold(lock);
        mapping = m;
        PrintWhenKnown();
    }

private:
    void PrintWhenKnown()
    {
        if ((wants_invite && !invite_known) || (wants_router && !mapping))
            return;
        std::string line;
        if (wants_invite)
            line = "\"invite\": " + (invite.empty() ? std::string("null") : "\"" + invite + "\"");
        if (wants_router) {
            const std::string router = PortMappingJson(*mapping);  // {...}
            line += (line.empty() ? "" : ", ") + router.substr(1, router.size() - 2);
        }
        std::printf("{%s}\n", line.c_str());
        std::fflush(stdout);
    }

    std::mutex lock;
    const bool wants_invite, wants_router;
    bool invite_known = false;
    std::string invite;
    std::optional<TPortMapping> mapping;
};

int Fail(const std::string& message)
{
    std::fprintf(stderr, "zozoviriroduva-server: %s\n%s%s", message.c_str(), kUsage, RENDEZVOUS_USAGE);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--rendezvous") == 0) {
            std::signal(SIGTERM, Stop);
            std::signal(SIGINT, Stop);
            return RunRendezvousMode(argc, argv, stop);
        }
    TNetHostConfig config;
    config.fresh_seed = SystemSeed;
    config.stop = &stop;
    if (const char* password = std::getenv("ZOZO_SERVER_PASSWORD"))
        config.password = password;
    bool port_given = false;
    bool open_port = false;
    std::int32_t port_lease_s = PORT_LEASE_S;
    bool lease_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(RENDEZVOUS_USAGE, stdout);
            return 0;
        }
        if (arg == "--prune") {
            config.prune = true;
            continue;
        }
        if (arg == "--open-port") {
            open_port = true;
            continue;
        }
        if (!value)
            return Fail("unknown or incomplete option: " + arg);
        ++i;
        if (arg == "--port") {
            const auto port = WholeNumber<std::uint16_t>(value);
            if (!port || *port == 0)
                return Fail("bad port: " + std::string(value));
            config.port = *port;
            port_given = true;
        } else if (arg == "--port-lease") {
            const auto lease = WholeNumber<std::int32_t>(value);
            if (!lease || *lease < 1)
                return Fail("bad port lease (seconds, 1 or more): " + std::string(value));
            port_lease_s = *lease;
            lease_given = true;
        } else if (arg == "--games") {
            const auto n = WholeNumber<std::int32_t>(value);
            if (!n || *n < 0)
                return Fail("bad game count: " + std::string(value));
            config.games = *n;
        } else if (arg == "--seed") {
            const auto seed = WholeNumber<std::uint64_t>(value);
            if (!seed)
                return Fail("bad seed: " + std::string(value));
            config.seed = *seed;
        } else if (arg == "--ticks") {
            const auto n = WholeNumber<std::int32_t>(value);
            if (!n || *n < 0)
                return Fail("bad tick limit: " + std::string(value));
            config.tick_limit = *n;
        } else if (arg == "--password") {
            config.password = value;
        } else if (arg == "--record") {
            config.record_dir = value;
        } else if (arg == "--via") {
            config.via = ParseHostAndPort(value);
            if (!config.via)
                return Fail("bad rendezvous (HOST:PORT): " + std::string(value));
        } else {
            return Fail("unknown option: " + arg);
        }
    }
    if (!port_given)
        return Fail("a port is needed");
    if (lease_given && !open_port)
        return Fail("--port-lease is the lease of --open-port: give both");
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    try {
        // The sweeps share the processor's threads, at most MAX_THREADS.
        const std::unique_ptr<TWorkPool> pool = MakeSweepPool(DefaultThreadCount());
        TGame game(config.seed.value_or(0));
        game.State().context.sweeps.pool = pool.get();
        TAnnouncement announcement(config.via.has_value(), open_port);
        config.invited = [&announcement](const std::optional<std::string>& code, const std::string& failure) {
            announcement.Invited(code, failure);
        };
        // Machines from outside come by the router while it forwards the port.
        std::atomic<bool> port_opened{false};
        config.port_opened = &port_opened;
        TNetHost host(game, config);
        // Once the port is taken, so that the router forwards it here.
        std::unique_ptr<TPortMapper> mapper;
        if (open_port) {
            TPortMapperConfig mapping;
            mapping.port = config.port;
            mapping.lease_s = port_lease_s;
            mapping.changed = [&announcement, &port_opened](const TPortMapping& m) {
                port_opened = m.Opened();
                announcement.Mapped(m);
            };
            mapper = std::make_unique<TPortMapper>(mapping);
        }
        const TNetReport report = host.Run();
        mapper.reset();  // the router hears it before the report is read
        std::printf("%s\n", report.Json().c_str());
        if (!report.error.empty())
            std::fprintf(stderr, "zozoviriroduva-server: %s\n", report.error.c_str());
        return report.Ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zozoviriroduva-server: %s\n", e.what());
        return 1;
    }
}
