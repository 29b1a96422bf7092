// What the rendezvous service costs per datagram, without its sockets: a
// flood of registers and junk from ever new addresses with its count of
// sources full (the worst case of the public), and a relay forwarding a
// game's datagrams both ways.

#include "benchmarks.h"
#include "net/rendezvous.h"

#include <benchmark/benchmark.h>

namespace {

TRendezvousConfig Config()
{
    TRendezvousConfig c;
    c.key = {7, 8};
    // This is 2^52 - 1 bytes a second, far more than the loop can send, so the rate set here does
    // not hold back the relay run.
    c.relay_bytes_per_second = ~0ULL >> 12;
    return c;
}

void RendezvousFlood(benchmark::State& state)
{
    TRendezvousService service(Config());
    const std::vector<std::uint8_t> registers = WriteRendezvous(TRegisterMessage{});
    const std::vector<std::uint8_t> junk(40, 0x3D);
    std::uint32_t address = 0x14000000;
    std::int64_t now = 0;
    std::size_t answers = 0;
    for (auto _ : state) {
        // The address is raised before use, so the first source is 0x14000001 and none repeats
        // until 32 bits wrap. Odd addresses register and even ones send junk.
        const TUdpAddress from{++address, 1234};
        answers += service.Receive(now, 40124, from, (address & 1) ? registers : junk).size();
        // The clock stands still for 65536 datagrams, then moves on by 100 with one Tick, whose
        // cost is thus spread over them all.
        if ((address & 0xffff) == 0)
            service.Tick(now += 100);
    }
    benchmark::DoNotOptimize(answers);
    state.SetItemsProcessed(state.iterations());
}

void RendezvousRelay(benchmark::State& state)
{
    TRendezvousService service(Config());
    const TUdpAddress host{0x0A000002, 5000}, joiner{0x0A000003, 6000};
    const auto send = [&](TUdpAddress from, const TRendezvousMessage& m, std::uint16_t port = 40124) {
        return service.Receive(0, port, from, WriteRendezvous(m));
    };
    // Each step needs the answer before it: the challenge's token proves the host's address, and
    // only that proof brings the code the joiner looks up.
    const auto token = std::get<TChallengeMessage>(ReadRendezvous(send(host, TRegisterMessage{})[0].bytes)).token;
    const TInviteCode code = std::get<TCodeMessage>(ReadRendezvous(send(host, TProveMessage{token})[0].bytes)).code;
    // The joiner asks twice: token 0 brings a challenge, and the same lookup with its token brings
    // the session.
    const auto jtoken =
        std::get<TChallengeMessage>(ReadRendezvous(send(joiner, TLookupMessage{code, 0})[0].bytes)).token;
    const auto session =
        std::get<TIntroduceMessage>(ReadRendezvous(send(joiner, TLookupMessage{code, jtoken})[0].bytes)).session;
    const std::vector<TUdpDatagram> offers = send(joiner, TRelayRequestMessage{session});
    const auto to_joiner = std::get<TRelayOfferMessage>(ReadRendezvous(offers[0].bytes));
    const auto to_host = std::get<TRelayOfferMessage>(ReadRendezvous(offers[1].bytes));
    send(joiner, TRelayHelloMessage{session, to_joiner.ticket}, to_joiner.port);
    // Both sides say hello on the joiner's offered port, each with its own ticket, since the loop
    // sends both ways through that one port.
    send(host, TRelayHelloMessage{session, to_host.ticket}, to_joiner.port);
    const std::vector<std::uint8_t> datagram(300, 0x11);
    std::int64_t now = 0;
    std::size_t forwarded = 0;
    for (auto _ : state) {
        ++now;
        // Odd times send from the host and even ones from the joiner, beginning with the host at
        // 1.
        forwarded += service.Receive(now, to_joiner.port, (now & 1) ? host : joiner, datagram).size();
    }
    // Each datagram must bring exactly one out, or the figure would count datagrams that were not
    // forwarded.
    if (forwarded != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the relay dropped datagrams");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datagram.size()));
}

} // namespace

void RegisterRendezvousBenchmarks()
{
    benchmark::RegisterBenchmark("BM_RendezvousFlood", RendezvousFlood);
    benchmark::RegisterBenchmark("BM_RendezvousRelay/300", RendezvousRelay);
}
