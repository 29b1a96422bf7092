#pragma once
// What a rendezvous service may give and how long it remembers: every limit
// it keeps towards the public, which is never trusted.

#include <array>
#include <cstddef>
#include <cstdint>

struct TRendezvousConfig {
    // The key of its tokens, tickets, sessions and codes: from the system's
    // random source in the server, fixed in tests.
    std::array<std::uint64_t, 2> key{};
    // The port hosts and friends reach it on.
    std::uint16_t port = 40124;
    // The relays' ports: relays of them, from first_relay_port on.
    std::uint16_t first_relay_port = 40125;
    std::size_t relays = 16;

    std::size_t max_hosts = 1000;
    // Hosts one address lists at once, and listings it makes in a minute
    // (a host that leaves and registers again makes another).
    std::uint32_t listings_per_address = 4;
    std::uint32_t listings_per_minute = 10;
    // How often a host says it is still there, and how long a silent one
    // stays listed.
    std::uint32_t keepalive_ms = 5000;
    std::int64_t silence_ms = 20000;
    // A challenge's token is good in the span it was made in and the next.
    std::int64_t token_span_ms = 10000;
    // Datagrams a source address may send in a window, and how many
    // addresses are kept count of at once.
    std::uint32_t messages_per_window = 20;
    std::int64_t window_ms = 1000;
    std::size_t max_sources = 65536;
    // Lookups of a code no host has, from one address in a minute: beyond
    // them, no one guesses codes faster than a few an hour from an address.
    std::uint32_t misses_per_minute = 10;
    // A meeting of a host and a friend, which a relay may be asked for.
    std::size_t max_sessions = 4000;
    std::int64_t session_ms = 60000;
    // A relay forwards at most this many bytes a second each way together
    // (in bursts of a second's worth), and is closed after idle_ms without
    // a datagram forwarded.
    std::uint64_t relay_bytes_per_second = 64 * 1024;
    std::int64_t relay_idle_ms = 30000;
};
