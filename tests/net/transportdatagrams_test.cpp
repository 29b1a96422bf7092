// The game's socket carries other datagrams beside ENet's: those with the
// prefix named are taken out and kept for the caller, never read by ENet,
// and the caller's own go out from the same port. Run inside a network
// namespace of its own (tests/net/in-netns), on 127.0.0.1.

#include "net/transport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint16_t kPort = 40555;
const TUdpAddress kHost{0x7F000001, kPort};

std::vector<std::uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

// Polls both until the joining one is connected, at most two seconds.
bool Connected(TNetTransport& host, TNetTransport& joining)
{
    bool host_saw = false, joined = false;
    for (std::int32_t i = 0; i < 200 && !(host_saw && joined); ++i) {
        if (const auto e = host.Poll(5))
            host_saw |= e->kind == TNetEvent::TKind::CONNECTED;
        if (const auto e = joining.Poll(5))
            joined |= e->kind == TNetEvent::TKind::CONNECTED;
    }
    return host_saw && joined;
}

} // namespace

TEST(TransportDatagrams, ThoseWithThePrefixAreKeptAndTheRestIsEnetsAsBefore)
{
    const auto host = TNetTransport::Listen(kPort, 4);
    host->InterceptDatagrams(Bytes("ZR"));
    const auto joining = TNetTransport::Open();
    joining->SendDatagram(kHost, Bytes("ZRhello"));
    joining->SendDatagram(kHost, Bytes("not ours"));  // ENet's to read: it drops it
    joining->ConnectTo(kHost);
    ASSERT_TRUE(Connected(*host, *joining));

    const std::vector<TDatagram> kept = host->TakeDatagrams();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bytes, Bytes("ZRhello"));
    // From the port the connection came from: the game's own.
    EXPECT_EQ(kept[0].from, (TUdpAddress{0x7F000001, joining->LocalPort()}));
    EXPECT_EQ(host->PeerAddress(0), kept[0].from);
    EXPECT_TRUE(host->TakeDatagrams().empty());

    // ENet still carries the game.
    joining->Send(0, Bytes("tick"), true);
    joining->Flush();
    std::vector<std::uint8_t> received;
    for (std::int32_t i = 0; i < 200 && received.empty(); ++i) {
        if (auto e = host->Poll(5); e && e->kind == TNetEvent::TKind::RECEIVED)
            received = e->bytes;
        (void)joining->Poll(0);
    }
    EXPECT_EQ(received, Bytes("tick"));
}

TEST(TransportDatagrams, AtMostSoManyWaitAndTheRestAreDroppedAndCounted)
{
    const auto host = TNetTransport::Listen(kPort, 4);
    host->InterceptDatagrams(Bytes("ZR"));
    const auto sender = TNetTransport::Open();
    constexpr std::size_t kMore = 10;
    for (std::size_t i = 0; i < TNetTransport::MOST_KEPT + kMore; ++i)
        sender->SendDatagram(kHost, Bytes("ZR" + std::to_string(i)));
    for (std::int32_t i = 0; i < 50 && host->DatagramsDropped() < kMore; ++i)
        (void)host->Poll(5);
    const std::vector<TDatagram> taken = host->TakeDatagrams();
    EXPECT_EQ(taken.size(), TNetTransport::MOST_KEPT);
    EXPECT_EQ(host->DatagramsDropped(), kMore);
    EXPECT_EQ(taken.front().bytes, Bytes("ZR0"));
    // Once taken, there is room again.
    sender->SendDatagram(kHost, Bytes("ZRagain"));
    std::vector<TDatagram> again;
    for (std::int32_t i = 0; i < 100 && again.empty(); ++i) {
        (void)host->Poll(5);
        again = host->TakeDatagrams();
    }
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].bytes, Bytes("ZRagain"));
}
