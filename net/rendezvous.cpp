/*
 * Answers datagrams on the service's own port by their kind, once the source IP is within its
 * share, and hands those on other ports to the relays. A host registers, is sent a token, proves
 * its address with it and is listed under a code. A friend's lookup passes the same challenge and
 * makes a session, told to both sides, which a relay request must then name. Time comes only from
 * the caller's now_ms, and silent hosts and old sessions go only when Tick is called.
 */
#include "net/rendezvous.h"

#include <algorithm>

namespace {

// What each keyed hash is of, so that no two kinds ever share a value.
enum : std::uint64_t { TOKEN = 1, STREAM = 2, TICKET = 3 };

// The address sits above the 16 bits of the port, so no two pairs share a word: ip 0x0a000001 with
// port 80 gives 0x0a0000010050. Without the cast before the shift, the top of the address would be
// lost.
std::uint64_t Word(TUdpAddress a)
{
    return static_cast<std::uint64_t>(a.ip) << 16 | a.port;
}

} // namespace

// Members are built in the header's order, so config and counters exist before relays is given
// them; this->config is the member, not the parameter it is copied from.
TRendezvousService::TRendezvousService(const TRendezvousConfig& config)
    : config(config), hash(config.key), limiter(config.messages_per_window, config.window_ms, config.max_sources),
      misses(config.misses_per_minute, 60000, config.max_sources),
      listings(config.listings_per_minute, 60000, config.max_sources), relays(this->config, counters)
{
}

// Nothing is stored for a challenge, as the token can be worked out again from address and span. A
// hash of 0 becomes 1, because a lookup with token 0 means that it has none yet.
std::uint64_t TRendezvousService::Token(TUdpAddress from, std::int64_t span) const
{
    const std::uint64_t token = hash({TOKEN, Word(from), static_cast<std::uint64_t>(span)});
    return token ? token : 1;
}

// With spans of 10000 ms, a token made at 12000 belongs to span 1 and fits until 29999, so a token
// lasts between one and two spans.
bool TRendezvousService::TokenFits(TUdpAddress from, std::int64_t now_ms, std::uint64_t token) const
{
    const std::int64_t span = now_ms / config.token_span_ms;
    return token == Token(from, span) || token == Token(from, span - 1);
}

// The counter goes up before each draw, so no two draws hash the same input.
std::uint64_t TRendezvousService::Fresh()
{
    const std::uint64_t x = hash({STREAM, ++drawn});
    return x ? x : 1;
}

TUdpDatagram TRendezvousService::To(TUdpAddress to, const TRendezvousMessage& message) const
{
    return TUdpDatagram{to, config.port, WriteRendezvous(message)};
}

TUdpDatagram TRendezvousService::Refuse(TUdpAddress to, TRefusal refusal)
{
    ++counters.refused;
    return To(to, TRefusalMessage{refusal});
}

// Counts by IP alone, whatever the port, so hosts behind one router share the limit.
std::size_t TRendezvousService::ListedAt(std::uint32_t ip) const
{
    return static_cast<std::size_t>(
        std::count_if(hosts.begin(), hosts.end(), [ip](const auto& h) { return h.second.address.ip == ip; }));
}

struct TRendezvousService::TVisitor {
    TRendezvousService& s;
    std::int64_t now_ms;
    TUdpAddress from;

    TOut operator()(const TRegisterMessage&) const
    {
        // A registration leaves no trace until it is proved, so made-up source addresses fill no
        // table.
        return {s.To(from, TChallengeMessage{s.Token(from, now_ms / s.config.token_span_ms)})};
    }
    TOut operator()(const TProveMessage& m) const { return s.Prove(now_ms, from, m); }
    TOut operator()(const TKeepaliveMessage& m) const
    {
        const auto host = s.hosts.find(m.code);
        // Another host's code is answered just like one that does not exist.
        if (host == s.hosts.end() || host->second.address != from)
            return {s.Refuse(from, TRefusal::UNKNOWN_CODE)};
        host->second.heard = now_ms;
        return {s.To(from, TCodeMessage{m.code, s.config.keepalive_ms})};
    }
    TOut operator()(const TLeaveMessage& m) const
    {
        const auto host = s.hosts.find(m.code);
        if (host != s.hosts.end() && host->second.address == from) {
            s.hosts.erase(host);
            // The sessions go with their host at once, so no relay can be asked for them before
            // the next Tick.
            std::erase_if(s.sessions, [&](const auto& session) { return session.second.code == m.code; });
        }
        return {};
    }
    TOut operator()(const TLookupMessage& m) const { return s.Lookup(now_ms, from, m); }
    TOut operator()(const TRelayRequestMessage& m) const { return s.RelayRequest(now_ms, from, m); }
    // Kinds the service sends and is never sent.
    template <class T>
    TOut operator()(const T&) const
    {
        ++s.counters.malformed;
        return {};
    }
};

std::vector<TUdpDatagram> TRendezvousService::Receive(std::int64_t now_ms, std::uint16_t local_port, TUdpAddress from,
                                                      std::span<const std::uint8_t> bytes)
{
    // A relay's traffic is a game's, many datagrams a second: it has its
    // own bound, its bandwidth, and what comes from neither side costs a
    // lookup.
    if (local_port != config.port)
        return relays.Receive(now_ms, local_port, from, bytes);
    // Counted before the bytes are parsed, so malformed datagrams use up the share too.
    if (!limiter.Allow(now_ms, from.ip)) {
        ++counters.limited;
        return {};
    }
    try {
        return std::visit(TVisitor{*this, now_ms, from}, ReadRendezvous(bytes));
    } catch (const TRendezvousVersionError&) {
        ++counters.malformed;
        // Told in a refusal no longer than what came, so that it is no
        // amplifier.
        TUdpDatagram refusal = To(from, TRefusalMessage{TRefusal::BAD_VERSION});
        if (refusal.bytes.size() > bytes.size())
            return {};
        // Counted only here, once it is sure to be sent, which is why To builds it and not Refuse.
        ++counters.refused;
        return {refusal};
    } catch (const TRendezvousError&) {
        ++counters.malformed;
        return {};
    }
}

std::vector<TUdpDatagram> TRendezvousService::Prove(std::int64_t now_ms, TUdpAddress from, const TProveMessage& m)
{
    if (!TokenFits(from, now_ms, m.token)) {
        ++counters.bad_tokens;
        return {};
    }
    // A proof again (its code was lost on the way): the same code.
    for (auto& [code, host] : hosts)
        if (host.address == from) {
            // Comes before the limits below, so a repeated proof neither uses up a listing nor is
            // refused when the table is full.
            host.heard = now_ms;
            return {To(from, TCodeMessage{code, config.keepalive_ms})};
        }
    // The listings limiter is asked last, only when there is room for the host.
    if (hosts.size() >= config.max_hosts || ListedAt(from.ip) >= config.listings_per_address ||
        !listings.Allow(now_ms, from.ip))
        return {Refuse(from, TRefusal::TOO_MANY)};
    TInviteCode code = TInviteCode::Draw(Fresh());
    // A code already taken is drawn again, as emplace would leave the old host in place and the
    // new one unlisted.
    while (hosts.contains(code))
        code = TInviteCode::Draw(Fresh());
    hosts.emplace(code, THost{from, m.token, now_ms});
    ++counters.hosts_listed;
    return {To(from, TCodeMessage{code, config.keepalive_ms})};
}

std::vector<TUdpDatagram> TRendezvousService::Lookup(std::int64_t now_ms, TUdpAddress from, const TLookupMessage& m)
{
    if (m.token == 0)
        return {To(from, TChallengeMessage{Token(from, now_ms / config.token_span_ms)})};
    if (!TokenFits(from, now_ms, m.token)) {
        ++counters.bad_tokens;
        return {};
    }
    const auto host = hosts.find(m.code);
    if (host == hosts.end()) {
        // Only lookups that miss count here; past the limit they get silence instead of a refusal.
        if (!misses.Allow(now_ms, from.ip)) {
            ++counters.limited;
            return {};
        }
        return {Refuse(from, TRefusal::UNKNOWN_CODE)};
    }
    // A lookup again (an introduction was lost): the same meeting, told
    // again to both.
    auto session = std::find_if(sessions.begin(), sessions.end(), [&](const auto& s) {
        return s.second.code == m.code && s.second.joiner == from;
    });
    if (session == sessions.end()) {
        if (sessions.size() >= config.max_sessions)
            return {Refuse(from, TRefusal::TOO_MANY)};
        session = sessions
                      .emplace(Fresh(), TSession{m.code, host->second.address, from, host->second.token, m.token, now_ms})
                      .first;
        ++counters.introductions;
    }
    // A repeated lookup may carry a newer token, which replaces the old one; made stays, so
    // repeating does not prolong the session.
    session->second.joiner_token = m.token;
    // Each side gets the other's address, the shared session number and the token it proved itself
    // with.
    return {To(from, TIntroduceMessage{session->second.host, session->first, m.token}),
            To(session->second.host, TIntroduceMessage{from, session->first, session->second.host_token})};
}

std::vector<TUdpDatagram> TRendezvousService::RelayRequest(std::int64_t now_ms, TUdpAddress from,
                                                           const TRelayRequestMessage& m)
{
    const auto session = sessions.find(m.session);
    if (session == sessions.end() || session->second.joiner != from)
        return {Refuse(from, TRefusal::UNKNOWN_SESSION)};
    // Worked out from session and side, so a repeated request yields the same tickets; the lowest
    // bit is set so that neither is 0.
    const std::array<std::uint64_t, 2> tickets = {hash({TICKET, m.session, TRendezvousRelays::HOST}) | 1,
                                                  hash({TICKET, m.session, TRendezvousRelays::JOINER}) | 1};
    const std::optional<std::uint16_t> port = relays.Open(now_ms, m.session, tickets);
    if (!port)
        return {Refuse(from, TRefusal::RELAYS_FULL)};
    return {To(from, TRelayOfferMessage{m.session, *port, tickets[TRendezvousRelays::JOINER]}),
            To(session->second.host, TRelayOfferMessage{m.session, *port, tickets[TRendezvousRelays::HOST]})};
}

void TRendezvousService::Tick(std::int64_t now_ms)
{
    // Hosts go first, so the sessions of a host dropped now go in the same call. With silence_ms
    // at 20000, a host last heard at 5000 goes at 25000.
    std::erase_if(hosts, [&](const auto& h) { return now_ms - h.second.heard >= config.silence_ms; });
    std::erase_if(sessions, [&](const auto& s) {
        return now_ms - s.second.made >= config.session_ms || !hosts.contains(s.second.code);
    });
    limiter.Tick(now_ms);
    misses.Tick(now_ms);
    listings.Tick(now_ms);
    relays.Tick(now_ms);
}
