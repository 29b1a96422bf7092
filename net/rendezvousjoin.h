#pragma once
// A friend's side of the rendezvous: it looks the invite code up (proving
// its address with the challenge's token, as a host does), is introduced to
// the host, punches towards it for 3 s, and asks for a relay when no punch
// was answered. It ends with the path its game's ENet connects to: the
// host's address ("punched") or the relay's ("relayed").
//
// A pure object without sockets, like TRendezvousHost: what it returns goes
// out of the joining machine's game socket, which ENet then connects from.

#include "formats/invitecode.h"
#include "formats/udpaddress.h"
#include "net/holepunch.h"
#include "net/relaygreeting.h"
#include "net/udpdatagram.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TRendezvousJoin {
public:
    enum class TState { LOOKING, PUNCHING, RELAYING, PUNCHED, RELAYED, FAILED };

    TRendezvousJoin(TUdpAddress service, TInviteCode code) : service(service), code(std::move(code)) {}

    std::vector<TUdpDatagram> Tick(std::int64_t now_ms);
    std::vector<TUdpDatagram> Receive(std::int64_t now_ms, TUdpAddress from, std::span<const std::uint8_t> bytes);

    TState State() const { return state; }
    // Where ENet connects, once PUNCHED or RELAYED.
    std::optional<TUdpAddress> Path() const;
    // "punched", "relayed", or "" before either.
    const char* PathName() const;
    const std::string& Failure() const { return failure; }
    std::uint64_t Dropped() const { return dropped; }

private:
    void FromService(std::int64_t now_ms, const TRendezvousMessage& message, std::vector<TUdpDatagram>& out);
    // The message to the service that is due now, sent again until answered.
    void Resend(std::int64_t now_ms, const TRendezvousMessage& message, std::vector<TUdpDatagram>& out);
    void Fail(const std::string& why);

    TUdpAddress service;
    TInviteCode code;
    TState state = TState::LOOKING;
    std::uint64_t token = 0;
    std::optional<std::int64_t> last_sent;
    std::int32_t tries = 0;
    std::optional<THolePunch> punch;
    std::optional<TRelayGreeting> greeting;
    std::string failure;
    std::uint64_t dropped = 0;
};
