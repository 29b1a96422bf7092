#pragma once
// A host's side of the rendezvous: it registers with the service, sends the
// challenge's token back, keeps its listing alive and learns its invite
// code; for each friend the service introduces it punches towards the
// friend's address and answers the friend's punches, and meets the friend
// at a relay when the friend asks for one. It leaves when the game ends.
//
// A pure object without sockets: every datagram it returns goes out of the
// host's game socket (the one ENet listens on), and every rendezvous
// datagram that socket gets is handed to Receive before ENet sees it. With
// ENet that is its host's intercept, which gets every datagram first
// (receivedAddress, receivedData, receivedDataLength): one that
// IsRendezvousDatagram goes to Receive and the intercept returns 1, so that
// ENet skips it; what Receive and Tick return goes out through
// enet_socket_send on the host's socket. An ENetAddress's host is in
// network order (TUdpAddress::ip is ntohl of it), its port in the
// machine's.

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

class TRendezvousHost {
public:
    enum class TState { REGISTERING, LISTED, FAILED, LEFT };
    // A friend introduced: the address the host punches towards, and the
    // path once it is open or the relay it is met at.
    struct TGuest {
        std::uint64_t session = 0;
        TUdpAddress introduced;
        std::optional<TUdpAddress> punched;
        std::optional<TUdpAddress> relay;
        bool relay_ready = false;
    };
    // The most friends it punches for at once; a newer one takes the
    // oldest's place.
    static constexpr std::size_t MAX_GUESTS = 16;

    explicit TRendezvousHost(TUdpAddress service) : service(service) {}

    std::vector<TUdpDatagram> Tick(std::int64_t now_ms);
    std::vector<TUdpDatagram> Receive(std::int64_t now_ms, TUdpAddress from, std::span<const std::uint8_t> bytes);
    std::vector<TUdpDatagram> Leave();

    TState State() const { return state; }
    const std::optional<TInviteCode>& Code() const { return code; }
    const std::string& Failure() const { return failure; }
    std::vector<TGuest> Guests() const;
    // Rendezvous datagrams that did not read, or came from whom they may not.
    std::uint64_t Dropped() const { return dropped; }

private:
    void FromService(std::int64_t now_ms, const TRendezvousMessage& message, std::vector<TUdpDatagram>& out);
    void StartOver();
    void Fail(const std::string& why);

    TUdpAddress service;
    TState state = TState::REGISTERING;
    std::optional<std::uint64_t> token;
    // The token the listing was proved with, which introductions carry.
    std::uint64_t proved = 0;
    std::optional<std::int64_t> last_sent;
    std::int32_t tries = 0;
    // Once listed, a host that lost its listing registers again as long as
    // it hosts, at the pace of its keepalives, rather than give up.
    bool was_listed = false;
    std::optional<TInviteCode> code;
    std::uint32_t keepalive_ms = 0;
    std::int64_t heard = 0;
    std::vector<THolePunch> punches;
    std::vector<TRelayGreeting> greetings;
    std::string failure;
    std::uint64_t dropped = 0;
};
