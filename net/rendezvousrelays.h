#pragma once
// The rendezvous service's relays, for a host and a friend whose routers
// let no punched path through. Each relay is a port of the service's; each
// side shows its ticket there from its game socket (a relay hello), and the
// relay learns the address that socket has towards that very port (behind
// a router that maps every destination apart, it is another than the one
// the service's own port saw). From then on every other datagram from one
// side goes to the other, sent from the relay's port: the friend's ENet
// connects to the service's address and the relay's port, and the host's
// ENet sees its peer there. A relay carries at most so many bytes a second
// (more are dropped) and closes when idle.

#include "formats/udpaddress.h"
#include "net/rendezvousconfig.h"
#include "net/rendezvouscounters.h"
#include "net/udpdatagram.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TRendezvousRelays {
public:
    // Sides of a relay, in the tickets and in the sides it learns.
    static constexpr std::size_t HOST = 0, JOINER = 1;

    TRendezvousRelays(const TRendezvousConfig& config, TRendezvousCounters& counters)
        : config(config), counters(counters), relays(config.relays)
    {
    }
    // A relay for a session with its two tickets; its port, or nothing when
    // every relay is taken. The session's relay, when it has one already.
    std::optional<std::uint16_t> Open(std::int64_t now_ms, std::uint64_t session, std::array<std::uint64_t, 2> tickets);
    // Whether port is one of the relays' (open or not).
    bool IsRelayPort(std::uint16_t port) const;
    std::vector<TUdpDatagram> Receive(std::int64_t now_ms, std::uint16_t port, TUdpAddress from,
                                      std::span<const std::uint8_t> bytes);
    void Tick(std::int64_t now_ms);
    // How many relays are open.
    std::size_t Count() const;

private:
    struct TRelay {
        bool open = false;
        std::uint64_t session = 0;
        std::array<std::uint64_t, 2> tickets{};
        std::array<std::optional<TUdpAddress>, 2> sides;
        std::int64_t last_used = 0;
        // The bytes it may still forward, refilled as time passes.
        std::uint64_t allowance = 0;
        std::int64_t refilled = 0;
    };
    std::vector<TUdpDatagram> Hello(std::int64_t now_ms, TRelay& relay, std::uint16_t port, TUdpAddress from,
                                    std::span<const std::uint8_t> bytes);
    bool Spend(TRelay& relay, std::int64_t now_ms, std::size_t bytes);

    const TRendezvousConfig& config;
    TRendezvousCounters& counters;
    std::vector<TRelay> relays;
};
