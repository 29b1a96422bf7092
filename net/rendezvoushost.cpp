/*
 * Keeps a host listed with the rendezvous service, as a state machine whose caller supplies the
 * clock and carries the datagrams. A register message brings a challenge, its token goes back as
 * proof, and the proof brings the code that makes the host LISTED. Tick sends what is due by time;
 * Receive passes the service's messages to FromService, which calls Tick again to answer a
 * challenge at once. Punches and greetings, matched by session, run beside that state and outlast
 * a lost listing.
 */
#include "net/rendezvoushost.h"

#include "net/rendezvoustiming.h"

#include <algorithm>

namespace {

// Keepalives missed in a row before the host takes its listing for lost
// (the service restarted, or the path to it broke) and registers anew.
constexpr std::int64_t kKeepalivesMissed = 3;

} // namespace

// Empties last_sent so that the next Tick registers at once. was_listed and keepalive_ms stay, as
// they set the pace of later tries, and so do the punches for friends already introduced.
void TRendezvousHost::StartOver()
{
    state = TState::REGISTERING;
    token.reset();
    code.reset();
    last_sent.reset();
    tries = 0;
}

void TRendezvousHost::Fail(const std::string& why)
{
    state = TState::FAILED;
    failure = why;
}

std::vector<TUdpDatagram> TRendezvousHost::Tick(std::int64_t now_ms)
{
    std::vector<TUdpDatagram> out;
    // A host that was listed and holds no token asks every keepalive_ms, the period its last
    // listing gave; first registrations and all proofs go 500 ms apart.
    const std::int64_t pace = was_listed && !token ? keepalive_ms : RENDEZVOUS_RESEND_MS;
    const bool due = !last_sent || now_ms - *last_sent >= pace;
    if (state == TState::REGISTERING && due) {
        // With steady ticks from 0 and no answer, the tenth message goes at 4500 ms and a host
        // never listed fails at 5000.
        if (tries >= RENDEZVOUS_TRIES) {
            if (!was_listed) {
                Fail("the rendezvous at " + service.ToString() + " does not answer");
                return out;
            }
            // Its proofs go unanswered: the token may have gone stale (the
            // service started anew, with another key), so a fresh challenge.
            token.reset();
            tries = 0;
        }
        ++tries;
        last_sent = now_ms;
        out.push_back({service, 0, token ? WriteRendezvous(TProveMessage{*token}) : WriteRendezvous(TRegisterMessage{})});
    } else if (state == TState::LISTED) {
        if (now_ms - heard >= kKeepalivesMissed * keepalive_ms) {
            StartOver();
            return Tick(now_ms);
        }
        // last_sent has a value whenever the state is LISTED: the code message sets it on the way
        // in, and what empties it happens in REGISTERING or leads there.
        if (now_ms - *last_sent >= keepalive_ms) {
            last_sent = now_ms;
            out.push_back({service, 0, WriteRendezvous(TKeepaliveMessage{*code})});
        }
    }
    if (state == TState::FAILED || state == TState::LEFT)
        return out;
    for (THolePunch& punch : punches)
        if (auto d = punch.Due(now_ms))
            out.push_back(std::move(*d));
    for (TRelayGreeting& greeting : greetings)
        if (auto d = greeting.Due(now_ms))
            out.push_back(std::move(*d));
    return out;
}

std::vector<TUdpDatagram> TRendezvousHost::Receive(std::int64_t now_ms, TUdpAddress from,
                                                   std::span<const std::uint8_t> bytes)
{
    std::vector<TUdpDatagram> out;
    if (state == TState::FAILED || state == TState::LEFT)
        return out;
    try {
        const TRendezvousMessage message = ReadRendezvous(bytes);
        if (std::holds_alternative<TPunchMessage>(message) || std::holds_alternative<TPunchAnswerMessage>(message)) {
            for (THolePunch& punch : punches)
                if (auto answer = punch.Heard(from, message))
                    out.push_back(std::move(*answer));
        } else if (std::holds_alternative<TRelayReadyMessage>(message)) {
            for (TRelayGreeting& greeting : greetings)
                if (greeting.Relay() == from)
                    greeting.Heard(message);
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

void TRendezvousHost::FromService(std::int64_t now_ms, const TRendezvousMessage& message,
                                  std::vector<TUdpDatagram>& out)
{
    if (const auto* challenge = std::get_if<TChallengeMessage>(&message)) {
        if (state != TState::REGISTERING)
            return;
        token = challenge->token;
        // Makes the proof due in the Tick below instead of after the resend interval.
        last_sent.reset();
        tries = 0;
        const std::vector<TUdpDatagram> prove = Tick(now_ms);
        out.insert(out.end(), prove.begin(), prove.end());
    } else if (const auto* listed = std::get_if<TCodeMessage>(&message)) {
        // Only the code of this listing: not one for another's keepalive
        // come late, nor one before this host has proved its address.
        if ((code && listed->code != *code) || !token)
            return;
        // The first keepalive goes one full period from now. Code messages that come while LISTED
        // leave last_sent alone, so they do not push the next keepalive back.
        if (state == TState::REGISTERING)
            last_sent = now_ms;
        state = TState::LISTED;
        was_listed = true;
        if (token)
            proved = *token;
        code = listed->code;
        keepalive_ms = listed->keepalive_ms;
        // No other message moves heard: with a keepalive_ms of 10000, 30 s without a code message
        // end the listing.
        heard = now_ms;
    } else if (const auto* introduce = std::get_if<TIntroduceMessage>(&message)) {
        if (state != TState::LISTED)
            return;
        if (introduce->proof != proved) {
            ++dropped;
            return;
        }
        if (std::none_of(punches.begin(), punches.end(),
                         [&](const THolePunch& p) { return p.Session() == introduce->session; })) {
            // New punches go to the back, so the front is the oldest. Its greeting goes with it,
            // or Tick would keep greeting for a friend that Guests no longer shows.
            if (punches.size() >= MAX_GUESTS) {
                const std::uint64_t oldest = punches.front().Session();
                punches.erase(punches.begin());
                std::erase_if(greetings, [&](const TRelayGreeting& g) { return g.Session() == oldest; });
            }
            punches.emplace_back(introduce->peer, introduce->session, now_ms);
        }
        for (THolePunch& punch : punches)
            if (punch.Session() == introduce->session)
                if (auto d = punch.Due(now_ms))
                    out.push_back(std::move(*d));
    } else if (const auto* offer = std::get_if<TRelayOfferMessage>(&message)) {
        const bool known = std::any_of(punches.begin(), punches.end(),
                                       [&](const THolePunch& p) { return p.Session() == offer->session; });
        const bool greeted = std::any_of(greetings.begin(), greetings.end(),
                                         [&](const TRelayGreeting& g) { return g.Session() == offer->session; });
        // An offer needs its introduction first, and a repeated one leaves the greeting under way
        // as it is.
        if (!known || greeted)
            return;
        greetings.emplace_back(TUdpAddress{service.ip, offer->port}, *offer);
        if (auto d = greetings.back().Due(now_ms))
            out.push_back(std::move(*d));
    } else if (const auto* refusal = std::get_if<TRefusalMessage>(&message)) {
        // A listing the service does not know is made anew by the next Tick, while TOO_MANY and
        // BAD_VERSION end even a host that was listed before. Other refusals change nothing.
        if (refusal->refusal == TRefusal::UNKNOWN_CODE && state == TState::LISTED)
            StartOver();
        else if (refusal->refusal == TRefusal::TOO_MANY || refusal->refusal == TRefusal::BAD_VERSION)
            Fail(RefusalText(refusal->refusal));
    } else {
        ++dropped;
    }
}

// Tells the service once, if there is a listing, and ends all sending; a leave message lost on the
// way is not repeated.
std::vector<TUdpDatagram> TRendezvousHost::Leave()
{
    std::vector<TUdpDatagram> out;
    if (state == TState::LISTED)
        out.push_back({service, 0, WriteRendezvous(TLeaveMessage{*code})});
    state = TState::LEFT;
    return out;
}

// Pairs each punch with the greeting of its session, in order of introduction; a guest can have
// both a punched path and a relay.
std::vector<TRendezvousHost::TGuest> TRendezvousHost::Guests() const
{
    std::vector<TGuest> guests;
    for (const THolePunch& punch : punches) {
        TGuest g{punch.Session(), punch.Peer(), punch.Path(), std::nullopt, false};
        for (const TRelayGreeting& greeting : greetings)
            if (greeting.Session() == punch.Session()) {
                g.relay = greeting.Relay();
                g.relay_ready = greeting.Ready();
            }
        guests.push_back(g);
    }
    return guests;
}
