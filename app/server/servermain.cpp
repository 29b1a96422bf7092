// zozoviriroduva-server: hosts network games without a window, for players
// who cannot host from home (behind routers): the lobby and the host of
// every game, on a machine with a public address.
//
//   zozoviriroduva-server --port P [--via HOST:PORT] [--games N] [--seed S] [--ticks N] [--password W]
//                         [--record DIR [--prune]]
//   zozoviriroduva-server --rendezvous --port P [...]   (app/server/rendezvousmode)
//
// It starts a game as soon as all four seats are taken or a machine in the
// lobby asks, ends after N games (default: one; 0: never) or at SIGTERM or
// SIGINT (telling every machine it closed), and prints one JSON line:
// games, each game's last state hash, desyncs, stalls over 50 ms, bytes
// sent, the time played, the packets dropped and the error, if any. Exit
// status 0 when its games ended normally.

#include "app/server/rendezvousmode.h"
#include "formats/wholenumber.h"
#include "core/random.h"
#include "core/threads.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "net/netaddress.h"
#include "net/nethost.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

const char* const kUsage =
    "usage: zozoviriroduva-server --port P [--via HOST:PORT] [--games N] [--seed S] [--ticks N]\n"
    "                             [--password W] [--record DIR [--prune]]\n"
    "  --port P      the UDP port to host on (forward it on your router)\n"
    "  --via HOST:PORT  registers with the rendezvous there and prints the invite\n"
    "                code friends join by, as soon as it has one: {\"invite\": \"CODE\"}\n"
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

// The rendezvous' answer, one line as soon as it comes: the code, or why
// there is none (on the error stream: friends may still join by address).
void PrintInvite(const std::optional<std::string>& invite, const std::string& failure)
{
    if (invite) {
        std::printf("{\"invite\": \"%s\"}\n", invite->c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "zozoviriroduva-server: no invite code: %s\n", failure.c_str());
    }
}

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
        if (!value)
            return Fail("unknown or incomplete option: " + arg);
        ++i;
        if (arg == "--port") {
            const auto port = WholeNumber<std::uint16_t>(value);
            if (!port || *port == 0)
                return Fail("bad port: " + std::string(value));
            config.port = *port;
            port_given = true;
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
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    try {
        // The sweeps share the processor's threads, at most MAX_THREADS.
        const std::unique_ptr<TWorkPool> pool = MakeSweepPool(DefaultThreadCount());
        TGame game(config.seed.value_or(0));
        game.State().context.sweeps.pool = pool.get();
        config.invited = PrintInvite;
        TNetHost host(game, config);
        const TNetReport report = host.Run();
        std::printf("%s\n", report.Json().c_str());
        if (!report.error.empty())
            std::fprintf(stderr, "zozoviriroduva-server: %s\n", report.error.c_str());
        return report.Ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zozoviriroduva-server: %s\n", e.what());
        return 1;
    }
}
