// Any bytes as a rendezvous datagram: the reader either reads a message or
// says why it refuses it, never anything else, and what it reads, written
// again, is the very same bytes. The same bytes then reach a service with a
// listed host, a meeting and an open relay, from a stranger, the host or
// the friend, at its own port or the relay's: everything it answers reads,
// and a relay forwards only the bytes it got, to a side it learned.

#include "fuzzcheck.h"

#include "net/rendezvous.h"

#include <cstdint>
#include <string>

namespace {

constexpr TUdpAddress kHost{0x0A000002, 5000}, kJoiner{0x0A000003, 6000}, kStranger{0x0A000009, 7000};

TRendezvousConfig Config()
{
    TRendezvousConfig c;
    c.key = {5, 6};
    c.relays = 1;
    return c;
}

TRendezvousMessage Only(const std::vector<TUdpDatagram>& out, std::size_t i = 0)
{
    FUZZ_CHECK(out.size() > i);
    return ReadRendezvous(out[i].bytes);
}

// A host listed, a friend introduced to it and a relay between them that
// knows both sides.
void Meet(TRendezvousService& s, std::uint16_t& relay_port)
{
    const std::uint16_t port = s.Config().port;
    const auto send = [&](TUdpAddress from, const TRendezvousMessage& m, std::uint16_t to_port) {
        return s.Receive(0, to_port, from, WriteRendezvous(m));
    };
    const auto token = std::get<TChallengeMessage>(Only(send(kHost, TRegisterMessage{}, port))).token;
    const TInviteCode code = std::get<TCodeMessage>(Only(send(kHost, TProveMessage{token}, port))).code;
    const auto joiner_token = std::get<TChallengeMessage>(Only(send(kJoiner, TLookupMessage{code, 0}, port))).token;
    const auto session = std::get<TIntroduceMessage>(Only(send(kJoiner, TLookupMessage{code, joiner_token}, port))).session;
    const std::vector<TUdpDatagram> offers = send(kJoiner, TRelayRequestMessage{session}, port);
    const auto to_joiner = std::get<TRelayOfferMessage>(Only(offers, 0));
    const auto to_host = std::get<TRelayOfferMessage>(Only(offers, 1));
    relay_port = to_joiner.port;
    send(kJoiner, TRelayHelloMessage{session, to_joiner.ticket}, relay_port);
    FUZZ_CHECK(std::get<TRelayReadyMessage>(Only(send(kHost, TRelayHelloMessage{session, to_host.ticket}, relay_port))).both);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const TRendezvousMessage m = ReadRendezvous(bytes);
        FUZZ_CHECK(WriteRendezvous(m) == std::vector<std::uint8_t>(data, data + size));
    } catch (const TRendezvousError& e) {
        FUZZ_CHECK(std::string(e.what()).size() > 0);
    }

    TRendezvousService service(Config());
    std::uint16_t relay_port = 0;
    Meet(service, relay_port);
    const TUdpAddress senders[] = {kStranger, kHost, kJoiner};
    const TUdpAddress from = senders[size % 3];
    for (const std::uint16_t port : {service.Config().port, relay_port}) {
        const std::vector<TUdpDatagram> out = service.Receive(1, port, from, bytes);
        for (const TUdpDatagram& d : out) {
            FUZZ_CHECK(d.local_port == port);
            if (port == relay_port && !IsRendezvousDatagram(bytes)) {
                FUZZ_CHECK(d.bytes == std::vector<std::uint8_t>(data, data + size));
                FUZZ_CHECK(d.to != from && (d.to == kHost || d.to == kJoiner));
            } else {
                (void)ReadRendezvous(d.bytes);
            }
        }
    }
    service.Tick(1);
    return 0;
}
