// The rendezvous service as the public meets it: a host is listed only from
// an address it proved, a code lives as long as its host says it is there,
// every source has its share, and a relay forwards between the two sides it
// learned, within its bandwidth, as many as it may hold.

#include "net/rendezvous.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr TUdpAddress kHost{0x0A000002, 5000}, kJoiner{0x0A000003, 6000}, kStranger{0x0A000009, 7000};

TRendezvousConfig Config()
{
    TRendezvousConfig c;
    c.key = {1, 2};
    c.port = 40124;
    c.first_relay_port = 40125;
    c.relays = 2;
    c.max_hosts = 8;
    c.relay_bytes_per_second = 1000;
    return c;
}

TRendezvousMessage Read(const TUdpDatagram& d)
{
    return ReadRendezvous(d.bytes);
}

class RendezvousTest : public ::testing::Test {
protected:
    TRendezvousService service{Config()};
    std::int64_t now = 1000000;

    std::vector<TUdpDatagram> Send(TUdpAddress from, const TRendezvousMessage& m, std::uint16_t port = 40124)
    {
        return service.Receive(now, port, from, WriteRendezvous(m));
    }
    // The one answer, to from, from the service's port.
    template <class T>
    T Answer(TUdpAddress from, const TRendezvousMessage& m)
    {
        const std::vector<TUdpDatagram> out = Send(from, m);
        EXPECT_EQ(out.size(), 1U);
        if (out.empty())
            return T{};
        EXPECT_EQ(out[0].to, from);
        EXPECT_EQ(out[0].local_port, 40124);
        const TRendezvousMessage answer = Read(out[0]);
        EXPECT_TRUE(std::holds_alternative<T>(answer)) << answer.index();
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : T{};
    }
    std::uint64_t Token(TUdpAddress from) { return Answer<TChallengeMessage>(from, TRegisterMessage{}).token; }
    // The tokens hosts were listed with.
    std::map<TUdpAddress, std::uint64_t> proved;
    TInviteCode List(TUdpAddress host)
    {
        proved[host] = Token(host);
        return Answer<TCodeMessage>(host, TProveMessage{proved[host]}).code;
    }
    TRefusal Refusal(TUdpAddress from, const TRendezvousMessage& m)
    {
        return Answer<TRefusalMessage>(from, m).refusal;
    }
    // A friend looks the code up; the meeting's number.
    std::uint64_t Meet(const TInviteCode& code, TUdpAddress joiner = kJoiner, TUdpAddress host = kHost)
    {
        const std::uint64_t token = Answer<TChallengeMessage>(joiner, TLookupMessage{code, 0}).token;
        const std::vector<TUdpDatagram> out = Send(joiner, TLookupMessage{code, token});
        EXPECT_EQ(out.size(), 2U);
        if (out.size() != 2)
            return 0;
        EXPECT_EQ(out[0].to, joiner);
        EXPECT_EQ(out[1].to, host);
        const auto to_joiner = std::get<TIntroduceMessage>(Read(out[0]));
        const auto to_host = std::get<TIntroduceMessage>(Read(out[1]));
        EXPECT_EQ(to_joiner.peer, host);
        EXPECT_EQ(to_host.peer, joiner);
        EXPECT_EQ(to_joiner.session, to_host.session);
        // Each carries the token its receiver proved its address with.
        EXPECT_EQ(to_joiner.proof, token);
        EXPECT_EQ(to_host.proof, proved[host]);
        return to_joiner.session;
    }
};

} // namespace

TEST_F(RendezvousTest, AHostIsListedOnlyFromTheAddressItProved)
{
    const std::uint64_t token = Token(kHost);
    // Another address with the host's token, or a token made up: nothing,
    // and counted.
    EXPECT_TRUE(Send(kStranger, TProveMessage{token}).empty());
    EXPECT_TRUE(Send(TUdpAddress{kHost.ip, 5001}, TProveMessage{token}).empty());
    EXPECT_TRUE(Send(kHost, TProveMessage{token ^ 1}).empty());
    EXPECT_EQ(service.ListedHosts(), 0U);
    EXPECT_EQ(service.Counters().bad_tokens, 3U);
    const TInviteCode code = Answer<TCodeMessage>(kHost, TProveMessage{token}).code;
    EXPECT_EQ(service.ListedHosts(), 1U);
    // Its proof again (the code was lost): the same code, no new listing.
    EXPECT_EQ(Answer<TCodeMessage>(kHost, TProveMessage{token}).code, code);
    EXPECT_EQ(service.ListedHosts(), 1U);
    // A token is good in its span and the next, no longer.
    const std::uint64_t old = Token(kStranger);
    now += 2 * Config().token_span_ms;
    EXPECT_TRUE(Send(kStranger, TProveMessage{old}).empty());
    EXPECT_EQ(service.ListedHosts(), 1U);
}

TEST_F(RendezvousTest, ACodeGoesWhenItsHostLeavesOrFallsSilent)
{
    const TInviteCode code = List(kHost);
    // Only the host's address may keep it or end it.
    EXPECT_EQ(Refusal(kStranger, TKeepaliveMessage{code}), TRefusal::UNKNOWN_CODE);
    EXPECT_TRUE(Send(kStranger, TLeaveMessage{code}).empty());
    EXPECT_EQ(service.ListedHosts(), 1U);
    EXPECT_TRUE(Send(kHost, TLeaveMessage{code}).empty());
    EXPECT_EQ(service.ListedHosts(), 0U);
    const std::uint64_t token = Answer<TChallengeMessage>(kJoiner, TLookupMessage{code, 0}).token;
    EXPECT_EQ(Refusal(kJoiner, TLookupMessage{code, token}), TRefusal::UNKNOWN_CODE);
    EXPECT_EQ(Refusal(kHost, TKeepaliveMessage{code}), TRefusal::UNKNOWN_CODE);

    // Kept alive, a host stays; silent, it goes.
    const TInviteCode again = List(kHost);
    const std::int64_t silence = Config().silence_ms;
    for (int i = 0; i < 10; ++i) {
        now += silence / 2;
        EXPECT_EQ(Answer<TCodeMessage>(kHost, TKeepaliveMessage{again}).code, again);
        service.Tick(now);
    }
    EXPECT_EQ(service.ListedHosts(), 1U);
    now += silence - 1;
    service.Tick(now);
    EXPECT_EQ(service.ListedHosts(), 1U);
    now += 1;
    service.Tick(now);
    EXPECT_EQ(service.ListedHosts(), 0U);
}

TEST_F(RendezvousTest, ALookupIsAnsweredOnlyAtAProvedAddress)
{
    const TInviteCode code = List(kHost);
    const std::uint64_t token = Answer<TChallengeMessage>(kJoiner, TLookupMessage{code, 0}).token;
    // Someone who sends the lookup in the joiner's name does not get its
    // token, so it cannot have the host punch at the joiner.
    EXPECT_TRUE(Send(kJoiner, TLookupMessage{code, token + 1}).empty());
    EXPECT_TRUE(Send(kStranger, TLookupMessage{code, token}).empty());
    EXPECT_EQ(service.Counters().introductions, 0U);
    EXPECT_EQ(Refusal(kJoiner, TLookupMessage{TInviteCode::Parse("AAAA-AAAA"), token}), TRefusal::UNKNOWN_CODE);
    const std::uint64_t session = Meet(code);
    EXPECT_NE(session, 0U);
    // Asked again, the same meeting.
    EXPECT_EQ(Meet(code), session);
    EXPECT_EQ(service.Counters().introductions, 1U);
}

TEST_F(RendezvousTest, AnAddressGuessesFewCodesAMinute)
{
    const TInviteCode code = List(kHost);
    const std::uint64_t token = Answer<TChallengeMessage>(kJoiner, TLookupMessage{code, 0}).token;
    const std::uint32_t misses = Config().misses_per_minute;
    for (std::uint32_t i = 0; i < misses; ++i)
        EXPECT_EQ(Refusal(kJoiner, TLookupMessage{TInviteCode::Draw(i), token}), TRefusal::UNKNOWN_CODE);
    now += Config().window_ms;
    EXPECT_TRUE(Send(kJoiner, TLookupMessage{TInviteCode::Draw(misses), token}).empty());
    EXPECT_EQ(service.Counters().limited, 1U);
    // The right code is still found, and a minute on the address guesses again.
    Meet(code);
    now += 60000;
    service.Tick(now);
    const std::uint64_t fresh = Answer<TChallengeMessage>(kJoiner, TLookupMessage{code, 0}).token;
    EXPECT_EQ(Refusal(kJoiner, TLookupMessage{TInviteCode::Draw(0), fresh}), TRefusal::UNKNOWN_CODE);
}

TEST_F(RendezvousTest, EachSourceHasItsShareAndItsListings)
{
    const TRendezvousConfig c = Config();
    for (std::uint32_t i = 0; i < c.messages_per_window; ++i)
        ASSERT_EQ(Send(kStranger, TRegisterMessage{}).size(), 1U) << i;
    EXPECT_TRUE(Send(kStranger, TRegisterMessage{}).empty());
    // Another port of the same machine shares its address's share.
    EXPECT_TRUE(Send(TUdpAddress{kStranger.ip, 1}, TRegisterMessage{}).empty());
    EXPECT_EQ(service.Counters().limited, 2U);
    // Others are served, and the next window the source is too.
    EXPECT_EQ(Send(kHost, TRegisterMessage{}).size(), 1U);
    now += c.window_ms;
    EXPECT_EQ(Send(kStranger, TRegisterMessage{}).size(), 1U);

    // One address lists at most listings_per_address hosts at once.
    for (std::uint32_t i = 0; i < c.listings_per_address; ++i)
        List(TUdpAddress{kHost.ip, static_cast<std::uint16_t>(100 + i)});
    const TUdpAddress one_more{kHost.ip, 99};
    EXPECT_EQ(Refusal(one_more, TProveMessage{Token(one_more)}), TRefusal::TOO_MANY);
    // And the service at most max_hosts.
    now += c.window_ms;
    for (std::uint32_t i = c.listings_per_address; i < c.max_hosts; ++i)
        List(TUdpAddress{0x0B000000 + i, 1});
    EXPECT_EQ(service.ListedHosts(), c.max_hosts);
    const TUdpAddress late{0x0C000001, 1};
    EXPECT_EQ(Refusal(late, TProveMessage{Token(late)}), TRefusal::TOO_MANY);
}

TEST_F(RendezvousTest, AnAddressMakesFewListingsAMinute)
{
    const std::uint32_t per_minute = Config().listings_per_minute;
    for (std::uint32_t i = 0; i < per_minute; ++i) {
        const TInviteCode code = List(kHost);
        EXPECT_TRUE(Send(kHost, TLeaveMessage{code}).empty());
        now += Config().window_ms;
    }
    EXPECT_EQ(service.ListedHosts(), 0U);
    EXPECT_EQ(Refusal(kHost, TProveMessage{Token(kHost)}), TRefusal::TOO_MANY);
    now += 60000;
    service.Tick(now);
    List(kHost);
    EXPECT_EQ(service.ListedHosts(), 1U);
}

// A host's steps while many addresses flood: register, prove, keep alive.
// Each step of 100 ms, every flooding address sends per_step datagrams of
// registers, made-up proofs and junk.
void FloodWhileAHostLists(std::uint32_t addresses, std::uint32_t per_step, bool rotate, TRendezvousService& flooded,
                          std::int64_t& now)
{
    const std::uint16_t port = flooded.Config().port;
    const auto send = [&](TUdpAddress from, const TRendezvousMessage& m) {
        return flooded.Receive(now, port, from, WriteRendezvous(m));
    };
    const std::vector<std::uint8_t> junk(40, 0x3D);
    std::uint64_t token = 0;
    std::optional<TInviteCode> code;
    for (std::uint32_t step = 0; step < 30; ++step, now += 100) {
        for (std::uint32_t a = 0; a < addresses; ++a) {
            const TUdpAddress from{0x14000000 + a + (rotate ? step * addresses : 0), 1234};
            for (std::uint32_t k = 0; k < per_step; ++k) {
                if (k % 3 == 0)
                    send(from, TRegisterMessage{});
                else if (k % 3 == 1)
                    send(from, TProveMessage{a + 1});
                else
                    flooded.Receive(now, port, from, junk);
            }
        }
        if (step == 0) {
            const std::vector<TUdpDatagram> out = send(kHost, TRegisterMessage{});
            ASSERT_EQ(out.size(), 1U);
            token = std::get<TChallengeMessage>(Read(out[0])).token;
        } else if (step == 1) {
            const std::vector<TUdpDatagram> out = send(kHost, TProveMessage{token});
            ASSERT_EQ(out.size(), 1U);
            code = std::get<TCodeMessage>(Read(out[0])).code;
        } else if (step % 5 == 0) {
            const std::vector<TUdpDatagram> out = send(kHost, TKeepaliveMessage{*code});
            ASSERT_EQ(out.size(), 1U) << step;
            EXPECT_TRUE(std::holds_alternative<TCodeMessage>(Read(out[0])));
        }
        flooded.Tick(now);
    }
    EXPECT_EQ(flooded.ListedHosts(), 1U);
}

TEST_F(RendezvousTest, ARealHostIsServedWhileManyAddressesFloodAndEachFlooderKeepsItsShare)
{
    TRendezvousService flooded(Config());
    FloodWhileAHostLists(1000, 10, false, flooded, now);
    // Each of the 1000 sent 100 in each of three windows of a second, 20
    // of them let in.
    EXPECT_EQ(flooded.Counters().limited, 1000U * 3 * 80);
    // Of those, the made-up proofs: three of each ten.
    EXPECT_EQ(flooded.Counters().bad_tokens, 1000U * 3 * 6);
}

TEST_F(RendezvousTest, ARealHostIsServedWhileMoreAddressesFloodThanAreKeptCountOf)
{
    TRendezvousConfig c = Config();
    c.max_sources = 2000;
    TRendezvousService flooded(c);
    FloodWhileAHostLists(5000, 3, true, flooded, now);
    EXPECT_GT(flooded.Counters().malformed, 0U);
}

TEST_F(RendezvousTest, AWrongVersionIsToldOnlyInNoMoreBytesThanCame)
{
    std::vector<std::uint8_t> bytes = WriteRendezvous(TRegisterMessage{});
    bytes[4] = 9;
    const std::vector<TUdpDatagram> out = service.Receive(now, 40124, kStranger, bytes);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_LE(out[0].bytes.size(), bytes.size());
    EXPECT_EQ(std::get<TRefusalMessage>(Read(out[0])).refusal, TRefusal::BAD_VERSION);
    bytes.resize(6);
    EXPECT_TRUE(service.Receive(now, 40124, kStranger, bytes).empty());
    EXPECT_EQ(service.Counters().refused, 1U);
    // Kinds only the service sends are dropped and counted.
    EXPECT_TRUE(Send(kStranger, TPunchMessage{1}).empty());
    EXPECT_EQ(service.Counters().malformed, 3U);
}

TEST_F(RendezvousTest, ARelayForwardsBetweenTheSidesItLearnedWithinItsBandwidth)
{
    const TInviteCode code = List(kHost);
    const std::uint64_t session = Meet(code);
    // Only the friend of the meeting may ask.
    EXPECT_EQ(Refusal(kHost, TRelayRequestMessage{session}), TRefusal::UNKNOWN_SESSION);
    EXPECT_EQ(Refusal(kJoiner, TRelayRequestMessage{session + 1}), TRefusal::UNKNOWN_SESSION);
    const std::vector<TUdpDatagram> offers = Send(kJoiner, TRelayRequestMessage{session});
    ASSERT_EQ(offers.size(), 2U);
    const auto to_joiner = std::get<TRelayOfferMessage>(Read(offers[0]));
    const auto to_host = std::get<TRelayOfferMessage>(Read(offers[1]));
    EXPECT_EQ(offers[1].to, kHost);
    EXPECT_EQ(to_joiner.port, to_host.port);
    EXPECT_NE(to_joiner.ticket, to_host.ticket);
    const std::uint16_t port = to_joiner.port;

    // Behind a router that maps each destination apart, the sides have
    // other addresses towards the relay's port.
    const TUdpAddress host_there{kHost.ip, 5100}, joiner_there{kJoiner.ip, 6100};
    EXPECT_TRUE(Send(joiner_there, TRelayHelloMessage{session, to_joiner.ticket ^ 2}, port).empty());
    EXPECT_EQ(service.Counters().bad_tokens, 1U);
    const auto hello = [&](TUdpAddress from, std::uint64_t ticket) {
        const std::vector<TUdpDatagram> out = Send(from, TRelayHelloMessage{session, ticket}, port);
        EXPECT_EQ(out.size(), 1U);
        EXPECT_EQ(out.at(0).local_port, port);
        EXPECT_EQ(out.at(0).to, from);
        return std::get<TRelayReadyMessage>(Read(out.at(0))).both;
    };
    EXPECT_FALSE(hello(joiner_there, to_joiner.ticket));
    const std::vector<std::uint8_t> data(200, 7);
    // Not yet both sides: nothing goes anywhere.
    EXPECT_TRUE(service.Receive(now, port, joiner_there, data).empty());
    EXPECT_TRUE(hello(host_there, to_host.ticket));

    const auto forward = [&](TUdpAddress from) { return service.Receive(now, port, from, data); };
    std::vector<TUdpDatagram> out = forward(joiner_there);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].to, host_there);
    EXPECT_EQ(out[0].local_port, port);
    EXPECT_EQ(out[0].bytes, data);
    out = forward(host_there);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].to, joiner_there);
    // From neither side, and from a side's other address: dropped.
    EXPECT_TRUE(forward(kStranger).empty());
    EXPECT_TRUE(forward(kJoiner).empty());

    // 1000 bytes a second: 400 went, three more of 200 go, then none.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(forward(joiner_there).size(), 1U) << i;
    EXPECT_TRUE(forward(joiner_there).empty());
    EXPECT_TRUE(forward(host_there).empty());
    EXPECT_EQ(service.Counters().relayed_bytes, 1000U);
    EXPECT_EQ(service.Counters().relay_dropped_bytes, 400U);
    now += 200;
    EXPECT_EQ(forward(host_there).size(), 1U);
    EXPECT_TRUE(forward(host_there).empty());
}

TEST_F(RendezvousTest, RelaysAreAsManyAsItMayHoldAndFreedWhenIdle)
{
    const TInviteCode code = List(kHost);
    std::vector<std::uint64_t> sessions;
    for (std::uint32_t j = 0; j < 3; ++j)
        sessions.push_back(Meet(code, TUdpAddress{0x0D000000 + j, 1}));
    EXPECT_EQ(Send(TUdpAddress{0x0D000000, 1}, TRelayRequestMessage{sessions[0]}).size(), 2U);
    EXPECT_EQ(Send(TUdpAddress{0x0D000001, 1}, TRelayRequestMessage{sessions[1]}).size(), 2U);
    EXPECT_EQ(Refusal(TUdpAddress{0x0D000002, 1}, TRelayRequestMessage{sessions[2]}), TRefusal::RELAYS_FULL);
    EXPECT_EQ(service.OpenRelays(), 2U);
    // Asked again, a meeting keeps its relay rather than taking another.
    EXPECT_EQ(Send(TUdpAddress{0x0D000000, 1}, TRelayRequestMessage{sessions[0]}).size(), 2U);
    EXPECT_EQ(service.Counters().relays_opened, 2U);
    now += Config().relay_idle_ms;
    Answer<TCodeMessage>(kHost, TKeepaliveMessage{code});
    service.Tick(now);
    EXPECT_EQ(service.OpenRelays(), 0U);
    EXPECT_EQ(Send(TUdpAddress{0x0D000002, 1}, TRelayRequestMessage{sessions[2]}).size(), 2U);
}
