#pragma once
// One side's hellos to a relay: its ticket, from its game socket, sent
// again until the relay says it knows both sides.

#include "formats/rendezvousmessage.h"
#include "formats/udpaddress.h"
#include "net/udpdatagram.h"

#include <cstdint>
#include <optional>

class TRelayGreeting {
public:
    TRelayGreeting(TUdpAddress relay, const TRelayOfferMessage& offer) : relay(relay), offer(offer) {}
    std::optional<TUdpDatagram> Due(std::int64_t now_ms);
    // A datagram from the relay's address.
    void Heard(const TRendezvousMessage& message);

    TUdpAddress Relay() const { return relay; }
    std::uint64_t Session() const { return offer.session; }
    bool Ready() const { return ready; }
    // Hellos sent without the relay's word that it knows both.
    std::int32_t Unanswered() const { return sent; }

private:
    TUdpAddress relay;
    TRelayOfferMessage offer;
    std::optional<std::int64_t> last_sent;
    std::int32_t sent = 0;
    bool ready = false;
};
