#pragma once
// One side's punches towards the other after an introduction: from its game
// socket to the other's address as the service saw it, every 100 ms for
// 3 s, so that its router lets the other's datagrams in; and the answers to
// the other's punches. A punch answered proves the path both ways. The
// session number, which only the two sides were told, tells their punches
// from anyone else's; the address an answer comes from is the path's (a
// router may have mapped the other side's socket afresh towards this one).

#include "formats/rendezvousmessage.h"
#include "formats/udpaddress.h"
#include "net/udpdatagram.h"

#include <cstdint>
#include <optional>
#include <vector>

class THolePunch {
public:
    THolePunch(TUdpAddress peer, std::uint64_t session, std::int64_t now_ms)
        : peer(peer), session(session), started(now_ms)
    {
    }
    // The punch due now, if any.
    std::optional<TUdpDatagram> Due(std::int64_t now_ms);
    // A punch or an answer of this session: what to answer.
    std::optional<TUdpDatagram> Heard(TUdpAddress from, const TRendezvousMessage& message);

    std::uint64_t Session() const { return session; }
    TUdpAddress Peer() const { return peer; }
    // The path, once an answer came back.
    std::optional<TUdpAddress> Path() const { return path; }
    // The window has passed without an answer.
    bool Failed(std::int64_t now_ms) const;

private:
    TUdpAddress peer;
    std::uint64_t session;
    std::int64_t started;
    std::optional<std::int64_t> last_sent;
    std::optional<TUdpAddress> path;
};
