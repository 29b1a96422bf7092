/*
 * Sends timed punches, answers the other side's, and records the path when an answer of the same
 * session arrives. An answer ends the punching, while incoming punches are still answered after
 * that.
 */
#include "net/holepunch.h"

#include "net/rendezvoustiming.h"

std::optional<TUdpDatagram> THolePunch::Due(std::int64_t now_ms)
{
    if (path || now_ms - started >= PUNCH_WINDOW_MS || (last_sent && now_ms - *last_sent < PUNCH_EVERY_MS))
        return std::nullopt;
    last_sent = now_ms;
    return TUdpDatagram{peer, 0, WriteRendezvous(TPunchMessage{session})};
}

std::optional<TUdpDatagram> THolePunch::Heard(TUdpAddress from, const TRendezvousMessage& message)
{
    // The answer goes to the address the punch came from, which may differ from peer.
    if (const auto* punch = std::get_if<TPunchMessage>(&message); punch && punch->session == session)
        return TUdpDatagram{from, 0, WriteRendezvous(TPunchAnswerMessage{session})};
    if (const auto* answer = std::get_if<TPunchAnswerMessage>(&message); answer && answer->session == session)
        path = from;
    return std::nullopt;
}

bool THolePunch::Failed(std::int64_t now_ms) const
{
    return !path && now_ms - started >= PUNCH_WINDOW_MS;
}
