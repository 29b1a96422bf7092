/*
 * Reads the command line of the rendezvous service into a TRendezvousConfig, checks the ports
 * against each other and runs the service until stop is set. Bad options end in Fail, which prints
 * the usage and gives status 2, before any key is fetched or service started. An exception from
 * the key or the run gives status 1, and a run that returns gives 0 after its counters are
 * printed.
 */
#include "app/server/rendezvousmode.h"

#include "formats/wholenumber.h"
#include "net/rendezvousloop.h"

#include <cstdio>
#include <exception>
#include <string>

const char* const RENDEZVOUS_USAGE =
    "       zozoviriroduva-server --rendezvous --port P [--relay-ports FIRST] [--relays N]\n"
    "                             [--max-hosts N] [--relay-rate BYTES]\n"
    "  --rendezvous  lists hosts under invite codes and introduces their friends,\n"
    "                instead of hosting a game (on a machine with a public address)\n"
    "  --relay-ports FIRST  the relays' UDP ports, FIRST on (default: P + 1)\n"
    "  --relays N    relays for friends whose routers let no path through (default 16)\n"
    "  --max-hosts N hosts listed at once (default 1000)\n"
    "  --relay-rate BYTES  bytes a second each relay forwards (default 65536)\n";

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "zozoviriroduva-server: %s\n%s", message.c_str(), RENDEZVOUS_USAGE);
    return 2;
}

} // namespace

int RunRendezvousMode(int argc, char** argv, const std::atomic<bool>& stop)
{
    TRendezvousConfig config;
    bool port_given = false, relay_port_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rendezvous")
            continue;
        if (arg == "--help" || arg == "-h") {
            std::fputs(RENDEZVOUS_USAGE, stdout);
            return 0;
        }
        // Past this point every option takes a value, so a last argument without one is refused
        // before its name is looked at.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value)
            return Fail("unknown or incomplete option: " + arg);
        ++i;
        if (arg == "--port" || arg == "--relay-ports") {
            const auto port = WholeNumber<std::uint16_t>(value);
            if (!port || *port == 0)
                return Fail("bad port: " + std::string(value));
            (arg == "--port" ? config.port : config.first_relay_port) = *port;
            (arg == "--port" ? port_given : relay_port_given) = true;
        } else if (arg == "--relays") {
            const auto n = WholeNumber<std::uint16_t>(value);
            // Zero is accepted here, unlike for the ports, the host count and the rate: it means
            // no relays.
            if (!n)
                return Fail("bad relay count: " + std::string(value));
            config.relays = *n;
        } else if (arg == "--max-hosts") {
            const auto n = WholeNumber<std::uint32_t>(value);
            if (!n || *n == 0)
                return Fail("bad host count: " + std::string(value));
            config.max_hosts = *n;
        } else if (arg == "--relay-rate") {
            const auto n = WholeNumber<std::uint32_t>(value);
            if (!n || *n == 0)
                return Fail("bad relay rate: " + std::string(value));
            config.relay_bytes_per_second = *n;
        } else {
            return Fail("unknown option in rendezvous mode: " + arg);
        }
    }
    if (!port_given)
        return Fail("a port is needed");
    // Worked out after the loop, because --port may come after the other options.
    if (!relay_port_given)
        config.first_relay_port = static_cast<std::uint16_t>(config.port + 1);
    // One past the last relay port, summed in 32 bits so that it cannot wrap at 65536. FIRST 4001
    // with 16 relays gives 4017, for ports 4001 to 4016. FIRST 65530 with 6 relays gives 65536 and
    // just fits; 7 are refused. With no relays the range is empty and cannot cover the service's
    // port.
    const std::uint32_t last_relay = config.first_relay_port + static_cast<std::uint32_t>(config.relays);
    if (last_relay > 65536 || (config.port >= config.first_relay_port && config.port < last_relay))
        return Fail("the relays' ports run past 65535 or over the port P");
    try {
        config.key = SystemRendezvousKey();
        const TRendezvousCounters counters = RunRendezvous(config, stop);
        std::printf("%s\n", counters.Json().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zozoviriroduva-server: %s\n", e.what());
        return 1;
    }
}
