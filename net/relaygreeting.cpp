/*
 * Due gives a hello on its first call and then at most one per RENDEZVOUS_RESEND_MS, until Heard
 * gets a ready message for this session that names both sides.
 */
#include "net/relaygreeting.h"

#include "net/rendezvoustiming.h"

std::optional<TUdpDatagram> TRelayGreeting::Due(std::int64_t now_ms)
{
    if (ready || (last_sent && now_ms - *last_sent < RENDEZVOUS_RESEND_MS))
        return std::nullopt;
    last_sent = now_ms;
    ++sent;
    return TUdpDatagram{relay, 0, WriteRendezvous(TRelayHelloMessage{offer.session, offer.ticket})};
}

void TRelayGreeting::Heard(const TRendezvousMessage& message)
{
    if (const auto* r = std::get_if<TRelayReadyMessage>(&message); r && r->session == offer.session && r->both)
        ready = true;
}
