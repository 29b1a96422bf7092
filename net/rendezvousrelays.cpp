/*
 * Forwards datagrams between the two sides of a session, where slot i of relays serves
 * first_relay_port + i. Open gives a session a slot and two tickets, Hello learns each side's
 * address from the ticket it shows, and Receive then passes other datagrams across as far as Spend
 * allows. Forwarding and accepted hellos refresh last_used, by which Tick closes idle slots.
 */
#include "net/rendezvousrelays.h"

#include "formats/rendezvousmessage.h"

#include <algorithm>

std::optional<std::uint16_t> TRendezvousRelays::Open(std::int64_t now_ms, std::uint64_t session,
                                                     std::array<std::uint64_t, 2> tickets)
{
    // relays.size() means none found. The search goes on past a free slot, since the session may
    // hold a later one; that relay keeps its first tickets and the new ones are ignored.
    std::size_t free = relays.size();
    for (std::size_t i = 0; i < relays.size(); ++i) {
        if (relays[i].open && relays[i].session == session)
            return static_cast<std::uint16_t>(config.first_relay_port + i);
        if (!relays[i].open && free == relays.size())
            free = i;
    }
    if (free == relays.size())
        return std::nullopt;
    TRelay& relay = relays[free];
    relay = TRelay{};
    relay.open = true;
    relay.session = session;
    relay.tickets = tickets;
    relay.last_used = now_ms;
    relay.allowance = config.relay_bytes_per_second;
    relay.refilled = now_ms;
    ++counters.relays_opened;
    return static_cast<std::uint16_t>(config.first_relay_port + free);
}

bool TRendezvousRelays::IsRelayPort(std::uint16_t port) const
{
    // With a first port of 5000 and 4 relays, 5000 to 5003 pass. The first test keeps out lower
    // ports, whose negative difference would pass the second.
    return port >= config.first_relay_port && port - config.first_relay_port < static_cast<std::int64_t>(relays.size());
}

std::size_t TRendezvousRelays::Count() const
{
    return static_cast<std::size_t>(std::count_if(relays.begin(), relays.end(), [](const TRelay& r) { return r.open; }));
}

std::vector<TUdpDatagram> TRendezvousRelays::Receive(std::int64_t now_ms, std::uint16_t port, TUdpAddress from,
                                                     std::span<const std::uint8_t> bytes)
{
    if (!IsRelayPort(port))
        return {};
    TRelay& relay = relays[port - config.first_relay_port];
    if (!relay.open) {
        ++counters.relay_strangers;
        return {};
    }
    // ENet never begins a datagram with the magic, so a datagram that does
    // is for the relay itself and never forwarded.
    if (IsRendezvousDatagram(bytes))
        return Hello(now_ms, relay, port, from, bytes);
    for (std::size_t side = 0; side < 2; ++side) {
        // A side that has not said hello is empty and equals no address.
        if (relay.sides[side] != from)
            continue;
        const std::optional<TUdpAddress>& other = relay.sides[1 - side];
        if (!other) {
            ++counters.relay_strangers;
            return {};
        }
        // Comes before last_used moves, so datagrams over the rate do not keep a relay open.
        if (!Spend(relay, now_ms, bytes.size())) {
            counters.relay_dropped_bytes += bytes.size();
            return {};
        }
        relay.last_used = now_ms;
        counters.relayed_bytes += bytes.size();
        return {TUdpDatagram{*other, port, {bytes.begin(), bytes.end()}}};
    }
    ++counters.relay_strangers;
    return {};
}

std::vector<TUdpDatagram> TRendezvousRelays::Hello(std::int64_t now_ms, TRelay& relay, std::uint16_t port,
                                                   TUdpAddress from, std::span<const std::uint8_t> bytes)
{
    TRelayHelloMessage hello;
    try {
        const TRendezvousMessage message = ReadRendezvous(bytes);
        const auto* h = std::get_if<TRelayHelloMessage>(&message);
        if (!h)
            throw TRendezvousError("a relay is sent only hellos");
        hello = *h;
    } catch (const TRendezvousError&) {
        ++counters.malformed;
        return {};
    }
    // The ticket's place in the array tells the side, HOST or JOINER.
    const auto side = std::find(relay.tickets.begin(), relay.tickets.end(), hello.ticket);
    if (hello.session != relay.session || side == relay.tickets.end()) {
        ++counters.bad_tokens;
        return {};
    }
    // A side that shows its ticket again from another address has been
    // mapped anew by its router: the relay follows it.
    relay.sides[static_cast<std::size_t>(side - relay.tickets.begin())] = from;
    relay.last_used = now_ms;
    const bool both = relay.sides[HOST] && relay.sides[JOINER];
    // Goes to the sender alone: the side that says hello first gets false, and learns that the
    // other has come by a later hello.
    return {TUdpDatagram{from, port, WriteRendezvous(TRelayReadyMessage{relay.session, both})}};
}

bool TRendezvousRelays::Spend(TRelay& relay, std::int64_t now_ms, std::size_t bytes)
{
    const std::uint64_t rate = config.relay_bytes_per_second;
    // At a rate of 64000, 250 ms add 16000 bytes. The test also keeps the unsigned elapsed from
    // wrapping.
    if (now_ms > relay.refilled) {
        const auto elapsed = static_cast<std::uint64_t>(now_ms - relay.refilled);
        // Refilled up to a second's worth: more than that would let a quiet
        // relay burst beyond its rate.
        relay.allowance = elapsed >= 1000 ? rate : std::min(rate, relay.allowance + elapsed * rate / 1000);
        relay.refilled = now_ms;
    }
    // A datagram passes whole or not at all, and a refused one costs nothing.
    if (bytes > relay.allowance)
        return false;
    relay.allowance -= bytes;
    return true;
}

// Clearing the slot forgets its session, tickets and addresses, so the port answers no one until
// Open gives it out again.
void TRendezvousRelays::Tick(std::int64_t now_ms)
{
    for (TRelay& relay : relays)
        if (relay.open && now_ms - relay.last_used >= config.relay_idle_ms)
            relay = TRelay{};
}
