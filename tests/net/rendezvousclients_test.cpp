// The host's and the friend's sides of the rendezvous against the service,
// on a simulated internet: the friend finds a punched path when the routers
// let one through, and the relay when its router maps every destination
// apart; each side says why it fails when it does.

#include "net/rendezvous.h"
#include "net/rendezvoushost.h"
#include "net/rendezvousjoin.h"
#include "net/rendezvoustiming.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kServiceIp = 0x0A000001;
constexpr TUdpAddress kService{kServiceIp, 40124}, kHost{0x0A000002, 5000}, kJoinerInside{0xC0A80003, 6000};
constexpr std::uint32_t kJoinerRouter = 0x0A000003;

TRendezvousConfig Config()
{
    TRendezvousConfig c;
    c.key = {3, 4};
    c.port = kService.port;
    c.first_relay_port = 40125;
    c.relays = 2;
    return c;
}

// The joiner sits behind a router: one that keeps one outside port for its
// socket whatever the destination (a cone), or one that maps each
// destination to a port of its own and lets in only what comes from that
// destination (symmetric). The host's router keeps its address and port
// and lets in only what comes from an address and port it has sent to. A
// filter may drop datagrams between the two machines, as a strict firewall
// would.
class TInternet {
public:
    explicit TInternet(bool symmetric) : symmetric(symmetric) {}

    TRendezvousService service{Config()};
    TRendezvousHost host{kService};
    std::optional<TRendezvousJoin> join;
    bool drop_between_machines = false;
    bool service_down = false;
    // Introductions to the host lost on the way.
    int lose_introductions = 0;
    std::int64_t now = 0;
    std::uint64_t relayed_to_host = 0, relayed_to_joiner = 0;

    // Runs for ms of time in 10 ms steps; each datagram arrives at once.
    void Run(std::int64_t ms)
    {
        for (const std::int64_t end = now + ms; now < end; now += 10) {
            Queue(kHost, host.Tick(now));
            if (join)
                Queue(kJoinerInside, join->Tick(now));
            service.Tick(now);
            Deliver();
        }
    }
    // An ENet datagram from one machine's game socket.
    void SendData(TUdpAddress from, TUdpAddress to)
    {
        Queue(from, {TUdpDatagram{to, 0, std::vector<std::uint8_t>(100, 1)}});
        Deliver();
    }

private:
    struct TInFlight {
        TUdpAddress from, to;
        std::vector<std::uint8_t> bytes;
    };
    TUdpAddress Outside(TUdpAddress to)
    {
        if (!symmetric)
            return TUdpAddress{kJoinerRouter, 30000};
        const auto [it, made] =
            mappings.emplace(to, TUdpAddress{kJoinerRouter, static_cast<std::uint16_t>(30000 + mappings.size())});
        return it->second;
    }
    void Queue(TUdpAddress from, const std::vector<TUdpDatagram>& out)
    {
        for (const TUdpDatagram& d : out) {
            TUdpAddress source = from;
            if (from == kJoinerInside)
                source = Outside(d.to);
            else if (from.ip == kServiceIp)
                source = TUdpAddress{kServiceIp, d.local_port};
            else if (from == kHost)
                host_sent.insert(d.to);
            flight.push_back({source, d.to, d.bytes});
        }
    }
    void Deliver()
    {
        for (int n = 0; !flight.empty(); ++n) {
            ASSERT_LT(n, 10000) << "datagrams go round without end";
            const TInFlight d = flight.front();
            flight.pop_front();
            const bool between = (d.from == kHost && d.to.ip == kJoinerRouter) ||
                                 (d.from.ip == kJoinerRouter && d.to == kHost);
            if (between && drop_between_machines)
                continue;
            if (d.to.ip == kServiceIp) {
                if (!service_down)
                    Queue(kService, service.Receive(now, d.to.port, d.from, d.bytes));
            } else if (d.to == kHost) {
                if (!host_sent.contains(d.from))
                    continue;
                if (lose_introductions > 0 && IsRendezvousDatagram(d.bytes) &&
                    std::holds_alternative<TIntroduceMessage>(ReadRendezvous(d.bytes))) {
                    --lose_introductions;
                    continue;
                }
                if (IsRendezvousDatagram(d.bytes))
                    Queue(kHost, host.Receive(now, d.from, d.bytes));
                else if (d.from.ip == kServiceIp)
                    ++relayed_to_host;
            } else if (d.to.ip == kJoinerRouter && join) {
                // The router lets in what comes from where its socket sent.
                const auto mapping = std::find_if(mappings.begin(), mappings.end(),
                                                  [&](const auto& m) { return m.second == d.to; });
                if (symmetric && (mapping == mappings.end() || mapping->first != d.from))
                    continue;
                if (IsRendezvousDatagram(d.bytes))
                    Queue(kJoinerInside, join->Receive(now, d.from, d.bytes));
                else if (d.from.ip == kServiceIp)
                    ++relayed_to_joiner;
            }
        }
    }

    bool symmetric;
    std::map<TUdpAddress, TUdpAddress> mappings;
    std::set<TUdpAddress> host_sent;
    std::deque<TInFlight> flight;
};

} // namespace

TEST(RendezvousClientsTest, BehindAConeRouterTheFriendPunchesAPathToTheHost)
{
    TInternet net(false);
    net.Run(200);
    ASSERT_EQ(net.host.State(), TRendezvousHost::TState::LISTED);
    ASSERT_TRUE(net.host.Code());
    net.join.emplace(kService, TInviteCode::Parse(net.host.Code()->Shown()));
    net.Run(1000);
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::PUNCHED);
    EXPECT_STREQ(net.join->PathName(), "punched");
    EXPECT_EQ(net.join->Path(), kHost);
    ASSERT_EQ(net.host.Guests().size(), 1U);
    EXPECT_EQ(net.host.Guests()[0].introduced, (TUdpAddress{kJoinerRouter, 30000}));
    EXPECT_EQ(net.host.Guests()[0].punched, (TUdpAddress{kJoinerRouter, 30000}));
    EXPECT_EQ(net.service.OpenRelays(), 0U);
}

TEST(RendezvousClientsTest, BehindASymmetricRouterTheFriendMeetsTheHostAtARelay)
{
    TInternet net(true);
    net.Run(200);
    net.join.emplace(kService, *net.host.Code());
    net.Run(2000);
    // The punch window is not over yet.
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::PUNCHING);
    net.Run(2000);
    ASSERT_EQ(net.join->State(), TRendezvousJoin::TState::RELAYED) << net.join->Failure();
    EXPECT_STREQ(net.join->PathName(), "relayed");
    const TUdpAddress relay = *net.join->Path();
    EXPECT_EQ(relay.ip, kServiceIp);
    EXPECT_EQ(relay.port, Config().first_relay_port);
    ASSERT_EQ(net.host.Guests().size(), 1U);
    EXPECT_TRUE(net.host.Guests()[0].relay_ready);
    EXPECT_FALSE(net.host.Guests()[0].punched);
    // ENet's datagrams go through, both ways: the friend's to the relay,
    // and the host's back to the relay's address, where it sees its peer.
    net.SendData(kJoinerInside, relay);
    net.SendData(kHost, relay);
    EXPECT_EQ(net.relayed_to_host, 1U);
    EXPECT_EQ(net.relayed_to_joiner, 1U);
}

TEST(RendezvousClientsTest, AFirewallBetweenThemSendsEvenAConeRoutersFriendToTheRelay)
{
    TInternet net(false);
    net.drop_between_machines = true;
    net.Run(200);
    net.join.emplace(kService, *net.host.Code());
    net.Run(5000);
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::RELAYED) << net.join->Failure();
}

TEST(RendezvousClientsTest, AnIntroductionLostOnTheWayToTheHostIsToldAgain)
{
    TInternet net(false);
    net.lose_introductions = 2;
    net.Run(200);
    net.join.emplace(kService, *net.host.Code());
    net.Run(2000);
    EXPECT_EQ(net.lose_introductions, 0);
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::PUNCHED);
    EXPECT_EQ(net.service.Counters().introductions, 1U);
}

TEST(RendezvousClientsTest, TheHostStaysListedWhileItKeepsAliveAndLeavesWhenDone)
{
    TInternet net(false);
    net.Run(60000);
    ASSERT_EQ(net.host.State(), TRendezvousHost::TState::LISTED);
    EXPECT_EQ(net.service.ListedHosts(), 1U);
    EXPECT_EQ(net.service.Counters().hosts_listed, 1U);
    const TInviteCode code = *net.host.Code();
    net.join.emplace(kService, code);
    net.Run(500);
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::PUNCHED);
    const std::vector<TUdpDatagram> leave = net.host.Leave();
    ASSERT_EQ(leave.size(), 1U);
    net.service.Receive(net.now, kService.port, kHost, leave[0].bytes);
    EXPECT_EQ(net.service.ListedHosts(), 0U);
    net.join.emplace(kService, code);
    net.Run(500);
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::FAILED);
    EXPECT_EQ(net.join->Failure(), RefusalText(TRefusal::UNKNOWN_CODE));
}

TEST(RendezvousClientsTest, AHostWhoseServiceForgotItRegistersAgain)
{
    TInternet net(false);
    net.Run(200);
    ASSERT_EQ(net.host.State(), TRendezvousHost::TState::LISTED);
    // The service falls silent long enough to forget the host: the host
    // sees its keepalives go unanswered and registers anew.
    net.service_down = true;
    net.Run(Config().silence_ms);
    EXPECT_EQ(net.service.ListedHosts(), 0U);
    net.service_down = false;
    net.Run(2 * Config().keepalive_ms);
    EXPECT_EQ(net.host.State(), TRendezvousHost::TState::LISTED);
    EXPECT_EQ(net.service.ListedHosts(), 1U);
    EXPECT_EQ(net.service.Counters().hosts_listed, 2U);
}

TEST(RendezvousClientsTest, EachSideSaysWhyWhenTheServiceDoesNotAnswer)
{
    TInternet net(false);
    net.service_down = true;
    net.join.emplace(kService, TInviteCode::Parse("AAAA-AAAA"));
    net.Run(10000);
    EXPECT_EQ(net.host.State(), TRendezvousHost::TState::FAILED);
    EXPECT_EQ(net.host.Failure(), "the rendezvous at 10.0.0.1:40124 does not answer");
    EXPECT_EQ(net.join->State(), TRendezvousJoin::TState::FAILED);
    EXPECT_EQ(net.join->Failure(), "the rendezvous at 10.0.0.1:40124 does not answer");
}

TEST(RendezvousClientsTest, AnIntroductionInTheServicesNameWithoutTheHostsTokenIsDropped)
{
    TInternet net(false);
    net.Run(200);
    ASSERT_EQ(net.host.State(), TRendezvousHost::TState::LISTED);
    const TIntroduceMessage forged{TUdpAddress{0x0A0000FE, 80}, 1234, 1};
    EXPECT_TRUE(net.host.Receive(net.now, kService, WriteRendezvous(forged)).empty());
    net.Run(100);
    EXPECT_TRUE(net.host.Guests().empty());
    EXPECT_EQ(net.host.Dropped(), 1U);
}

TEST(RendezvousClientsTest, DatagramsFromStrangersAreDroppedAndCounted)
{
    TRendezvousHost host(kService);
    host.Tick(0);
    // A code from someone other than the service, and bytes that do not read.
    EXPECT_TRUE(host.Receive(0, kHost, WriteRendezvous(TCodeMessage{TInviteCode::Draw(1), 5000})).empty());
    EXPECT_TRUE(host.Receive(0, kService, std::vector<std::uint8_t>{0x3D, 0x5A, 0xF0, 0x52, 1, 99}).empty());
    EXPECT_EQ(host.State(), TRendezvousHost::TState::REGISTERING);
    EXPECT_EQ(host.Dropped(), 2U);
}

TEST(RendezvousClientsTest, OnlyThePunchesOfItsOwnMeetingOpenAPath)
{
    const TUdpAddress peer{0x0A000005, 9000}, other{0x0A000006, 9001};
    THolePunch punch(peer, 77, 0);
    ASSERT_TRUE(punch.Due(0));
    EXPECT_FALSE(punch.Due(PUNCH_EVERY_MS - 1));
    EXPECT_FALSE(punch.Heard(peer, TPunchMessage{78}));
    punch.Heard(peer, TPunchAnswerMessage{78});
    EXPECT_FALSE(punch.Path());
    // A punch of the meeting is answered where it came from, and an answer
    // opens the path to the address it came from.
    const std::optional<TUdpDatagram> answer = punch.Heard(other, TPunchMessage{77});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->to, other);
    EXPECT_EQ(ReadRendezvous(answer->bytes), TRendezvousMessage(TPunchAnswerMessage{77}));
    EXPECT_FALSE(punch.Path());
    punch.Heard(other, TPunchAnswerMessage{77});
    EXPECT_EQ(punch.Path(), other);
    EXPECT_FALSE(punch.Failed(PUNCH_WINDOW_MS));
    THolePunch unanswered(peer, 5, 0);
    EXPECT_FALSE(unanswered.Failed(PUNCH_WINDOW_MS - 1));
    EXPECT_TRUE(unanswered.Failed(PUNCH_WINDOW_MS));
    EXPECT_FALSE(unanswered.Due(PUNCH_WINDOW_MS));
}

TEST(RendezvousClientsTest, AHostWhoseProofsGoUnansweredAsksForAFreshChallenge)
{
    TRendezvousHost host(kService);
    const auto kinds = [](const std::vector<TUdpDatagram>& out) {
        std::vector<std::size_t> k;
        for (const TUdpDatagram& d : out)
            k.push_back(ReadRendezvous(d.bytes).index());
        return k;
    };
    const std::size_t kRegister = TRendezvousMessage(TRegisterMessage{}).index();
    const std::size_t kProve = TRendezvousMessage(TProveMessage{}).index();
    EXPECT_EQ(kinds(host.Tick(0)), std::vector<std::size_t>{kRegister});
    EXPECT_EQ(kinds(host.Receive(0, kService, WriteRendezvous(TChallengeMessage{11}))), std::vector<std::size_t>{kProve});
    host.Receive(0, kService, WriteRendezvous(TCodeMessage{TInviteCode::Draw(5), 5000}));
    ASSERT_EQ(host.State(), TRendezvousHost::TState::LISTED);
    // The service has forgotten it, and then its proofs are lost: after as
    // many as it tries, it registers anew rather than prove forever.
    host.Receive(0, kService, WriteRendezvous(TRefusalMessage{TRefusal::UNKNOWN_CODE}));
    EXPECT_EQ(kinds(host.Tick(1)), std::vector<std::size_t>{kRegister});
    EXPECT_EQ(kinds(host.Receive(1, kService, WriteRendezvous(TChallengeMessage{12}))),
              std::vector<std::size_t>{kProve});
    std::int64_t now = 1;
    for (std::int32_t i = 1; i < RENDEZVOUS_TRIES; ++i)
        EXPECT_EQ(kinds(host.Tick(now += RENDEZVOUS_RESEND_MS)), std::vector<std::size_t>{kProve}) << i;
    EXPECT_EQ(kinds(host.Tick(now += RENDEZVOUS_RESEND_MS)), std::vector<std::size_t>{kRegister});
    EXPECT_EQ(host.State(), TRendezvousHost::TState::REGISTERING);
}
