#pragma once
// The rendezvous service: lists hosts behind routers under invite codes and
// introduces a friend with a code to its host, so that the two punch a path
// through their routers, or meet at one of its relays when no path opens.
// It keeps no game: only the listed hosts' addresses and codes, the recent
// meetings and the relays, each for a bounded time and in bounded number.
//
// A pure object without sockets: the socket loop (net/rendezvousloop) hands
// it every datagram with the port it came to and sends what it answers.
// The public is never trusted: a host is listed only after it has sent back
// a token that only its address was sent (so that no one lists or looks up
// in another's name), every datagram is read with every field checked, and
// each source address has its share of datagrams.

#include "formats/invitecode.h"
#include "formats/rendezvousmessage.h"
#include "formats/udpaddress.h"
#include "net/keyedhash.h"
#include "net/rendezvousconfig.h"
#include "net/rendezvouscounters.h"
#include "net/rendezvousrelays.h"
#include "net/sourcelimiter.h"
#include "net/udpdatagram.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

class TRendezvousService {
public:
    explicit TRendezvousService(const TRendezvousConfig& config);
    TRendezvousService(const TRendezvousService&) = delete;
    TRendezvousService& operator=(const TRendezvousService&) = delete;

    // A datagram from an address to one of its ports (its own or a
    // relay's), and what to send for it.
    std::vector<TUdpDatagram> Receive(std::int64_t now_ms, std::uint16_t local_port, TUdpAddress from,
                                      std::span<const std::uint8_t> bytes);
    // Forgets silent hosts, old meetings, idle relays and the sources
    // whose window has passed.
    void Tick(std::int64_t now_ms);

    const TRendezvousCounters& Counters() const { return counters; }
    std::size_t ListedHosts() const { return hosts.size(); }
    std::size_t OpenRelays() const { return relays.Count(); }
    const TRendezvousConfig& Config() const { return config; }

private:
    // The tokens each side proved its address with, which its
    // introductions carry.
    struct THost {
        TUdpAddress address;
        std::uint64_t token = 0;
        std::int64_t heard = 0;
    };
    struct TSession {
        TInviteCode code;
        TUdpAddress host, joiner;
        std::uint64_t host_token = 0, joiner_token = 0;
        std::int64_t made = 0;
    };
    using TOut = std::vector<TUdpDatagram>;

    struct TVisitor;
    TOut Prove(std::int64_t now_ms, TUdpAddress from, const TProveMessage& m);
    TOut Lookup(std::int64_t now_ms, TUdpAddress from, const TLookupMessage& m);
    TOut RelayRequest(std::int64_t now_ms, TUdpAddress from, const TRelayRequestMessage& m);

    std::uint64_t Token(TUdpAddress from, std::int64_t span) const;
    bool TokenFits(TUdpAddress from, std::int64_t now_ms, std::uint64_t token) const;
    // A fresh value of the service's own keyed stream, never 0.
    std::uint64_t Fresh();
    TUdpDatagram To(TUdpAddress to, const TRendezvousMessage& message) const;
    TUdpDatagram Refuse(TUdpAddress to, TRefusal refusal);
    std::size_t ListedAt(std::uint32_t ip) const;

    TRendezvousConfig config;
    TRendezvousCounters counters;
    TKeyedHash hash;
    std::uint64_t drawn = 0;
    TSourceLimiter limiter;
    TSourceLimiter misses;
    TSourceLimiter listings;
    TRendezvousRelays relays;
    std::map<TInviteCode, THost> hosts;
    std::map<std::uint64_t, TSession> sessions;
};
