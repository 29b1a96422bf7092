#pragma once
// What a rendezvous service has seen, printed as one JSON line when the
// server ends.

#include <cstdint>
#include <string>

struct TRendezvousCounters {
    std::uint64_t malformed = 0;       // datagrams that did not read, or of a kind it is never sent
    std::uint64_t limited = 0;         // datagrams over a source's share, dropped unread
    std::uint64_t bad_tokens = 0;      // proofs and lookups with a token not of their address
    std::uint64_t refused = 0;         // refusals sent
    std::uint64_t hosts_listed = 0;    // listings made
    std::uint64_t introductions = 0;
    std::uint64_t relays_opened = 0;
    std::uint64_t relayed_bytes = 0;
    std::uint64_t relay_dropped_bytes = 0;  // over a relay's bandwidth
    std::uint64_t relay_strangers = 0;      // datagrams at a relay's port from neither side

    std::string Json() const;
};
