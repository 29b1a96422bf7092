/*
 * Takes a friend from an invite code to an address to connect to: LOOKING until the service
 * introduces the host, PUNCHING until a path opens or the punch fails, then RELAYING until a relay
 * is ready. Tick repeats the current state's message, and FromService calls it again so that the
 * next step starts at once. punch is set on entering PUNCHING and kept, so RELAYING and PUNCHED
 * use it unchecked. PUNCHED, RELAYED and FAILED are final.
 */
#include "net/rendezvousjoin.h"

#include "net/rendezvoustiming.h"

void TRendezvousJoin::Fail(const std::string& why)
{
    state = TState::FAILED;
    failure = why;
}

// Sends at once when last_sent is empty, and fails the join when an eleventh message would be due.
// Entering PUNCHING or RELAYING zeroes tries, so each gets ten of its own.
void TRendezvousJoin::Resend(std::int64_t now_ms, const TRendezvousMessage& message, std::vector<TUdpDatagram>& out)
{
    if (last_sent && now_ms - *last_sent < RENDEZVOUS_RESEND_MS)
        return;
    if (tries >= RENDEZVOUS_TRIES) {
        Fail("the rendezvous at " + service.ToString() + " does not answer");
        return;
    }
    ++tries;
    last_sent = now_ms;
    out.push_back({service, 0, WriteRendezvous(message)});
}

std::vector<TUdpDatagram> TRendezvousJoin::Tick(std::int64_t now_ms)
{
    std::vector<TUdpDatagram> out;
    switch (state) {
    case TState::LOOKING:
        Resend(now_ms, TLookupMessage{code, token}, out);
        break;
    case TState::PUNCHING:
        if (punch->Failed(now_ms)) {
            state = TState::RELAYING;
            last_sent.reset();
            tries = 0;
            return Tick(now_ms);
        }
        if (auto d = punch->Due(now_ms))
            out.push_back(std::move(*d));
        // The host may not have heard of the meeting: the service tells
        // both sides again at every lookup.
        Resend(now_ms, TLookupMessage{code, token}, out);
        break;
    case TState::RELAYING:
        // Two steps share this state: asking the service until it offers a relay, then greeting
        // that relay, where the greeting's own count of unanswered hellos replaces tries.
        if (!greeting) {
            Resend(now_ms, TRelayRequestMessage{punch->Session()}, out);
        } else if (greeting->Unanswered() >= RENDEZVOUS_TRIES) {
            Fail("the relay at " + greeting->Relay().ToString() + " does not answer");
        } else if (auto d = greeting->Due(now_ms)) {
            out.push_back(std::move(*d));
        }
        break;
    case TState::PUNCHED:
    case TState::RELAYED:
    case TState::FAILED:
        break;
    }
    return out;
}

std::vector<TUdpDatagram> TRendezvousJoin::Receive(std::int64_t now_ms, TUdpAddress from,
                                                   std::span<const std::uint8_t> bytes)
{
    std::vector<TUdpDatagram> out;
    try {
        const TRendezvousMessage message = ReadRendezvous(bytes);
        if (std::holds_alternative<TPunchMessage>(message) || std::holds_alternative<TPunchAnswerMessage>(message)) {
            // The host's punches are answered even once a path is found:
            // the host learns from them that its own path is open.
            if (!punch) {
                ++dropped;
                return out;
            }
            if (auto answer = punch->Heard(from, message))
                out.push_back(std::move(*answer));
            // A punch answered after the join has turned to a relay leaves the state alone, so the
            // path does not change under it.
            if (state == TState::PUNCHING && punch->Path())
                state = TState::PUNCHED;
        } else if (std::holds_alternative<TRelayReadyMessage>(message)) {
            if (!greeting || greeting->Relay() != from || state != TState::RELAYING) {
                ++dropped;
                return out;
            }
            greeting->Heard(message);
            if (greeting->Ready())
                state = TState::RELAYED;
        } else if (from == service) {
            FromService(now_ms, message, out);
        } else {
            ++dropped;
        }
    } catch (const TRendezvousError&) {
        ++dropped;
    }
    return out;
}

void TRendezvousJoin::FromService(std::int64_t now_ms, const TRendezvousMessage& message,
                                  std::vector<TUdpDatagram>& out)
{
    if (const auto* challenge = std::get_if<TChallengeMessage>(&message)) {
        if (state != TState::LOOKING)
            return;
        token = challenge->token;
        // tries is not zeroed here: a service that meets every lookup with another challenge still
        // runs into the limit of ten.
        last_sent.reset();
        const std::vector<TUdpDatagram> lookup = Tick(now_ms);
        out.insert(out.end(), lookup.begin(), lookup.end());
    } else if (const auto* introduce = std::get_if<TIntroduceMessage>(&message)) {
        // Lookups repeated while punching bring the introduction again; acting on it would start
        // the punch over.
        if (state != TState::LOOKING)
            return;
        if (introduce->proof != token) {
            ++dropped;
            return;
        }
        state = TState::PUNCHING;
        punch.emplace(introduce->peer, introduce->session, now_ms);
        // Counts as a lookup just sent, so the Tick below adds none to the punch. At 500 ms apart,
        // a 3000 ms window holds about five more, under the limit of ten.
        last_sent = now_ms;
        tries = 0;
        const std::vector<TUdpDatagram> first = Tick(now_ms);
        out.insert(out.end(), first.begin(), first.end());
    } else if (const auto* offer = std::get_if<TRelayOfferMessage>(&message)) {
        // A repeated offer must not replace the greeting under way.
        if (state != TState::RELAYING || greeting || offer->session != punch->Session())
            return;
        greeting.emplace(TUdpAddress{service.ip, offer->port}, *offer);
        const std::vector<TUdpDatagram> hello = Tick(now_ms);
        out.insert(out.end(), hello.begin(), hello.end());
    } else if (const auto* refusal = std::get_if<TRefusalMessage>(&message)) {
        // A refusal while punching is passed over, since the host may still answer.
        if (state == TState::LOOKING || state == TState::RELAYING)
            Fail(RefusalText(refusal->refusal));
    } else {
        ++dropped;
    }
}

std::optional<TUdpAddress> TRendezvousJoin::Path() const
{
    if (state == TState::PUNCHED)
        return punch->Path();
    if (state == TState::RELAYED)
        return greeting->Relay();
    return std::nullopt;
}

const char* TRendezvousJoin::PathName() const
{
    return state == TState::PUNCHED ? "punched" : state == TState::RELAYED ? "relayed" : "";
}
