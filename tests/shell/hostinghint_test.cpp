// What a host is told of the router: the words for each answer, the
// router's public address and port in them, and where friends join.

#include "app/desktop/hostinghint.h"

#include <gtest/gtest.h>

namespace {

// Gives the router's public port, which may differ from the port asked for; why stays as
// TPortMapping sets it.
TPortMapping Opened(TPortRouter router, const std::string& address, std::uint16_t port)
{
    TPortMapping m;
    m.router = router;
    m.public_address = address;
    m.public_port = port;
    m.answered = true;
    return m;
}

// Leaves router, address and port at their defaults, so the words can only come from answered, why
// and the port asked for.
TPortMapping NotOpened(bool answered, const std::string& why)
{
    TPortMapping m;
    m.answered = answered;
    m.why = why;
    return m;
}

} // namespace

// An empty mapping stands for a request still under way. Once a port is open the words take the
// mapping's own public port: asked for 40123 and given 40200, they must say 40200, or friends
// would try a port that leads nowhere. The port passed in is named only while asking or after a
// refusal.
TEST(HostingHintTest, EachAnswerOfTheRouterInWords)
{
    struct Case {
        std::optional<TPortMapping> mapping;
        std::uint16_t port;
        std::string words;
    } cases[] = {
        {std::nullopt, 40123, "Asking your router to open port 40123..."},
        {Opened(TPortRouter::UPNP, "203.0.113.7", 40123), 40123,
         "Your router opened port 40123: friends can join 203.0.113.7:40123"},
        // NAT-PMP may give another public port than the one asked for.
        {Opened(TPortRouter::NATPMP, "64.99.0.12", 40200), 40123,
         "Your router opened port 40200: friends can join 64.99.0.12:40200"},
        {NotOpened(false, "no router answered UPnP or NAT-PMP"), 40123, "No router answered UPnP or NAT-PMP"},
        {NotOpened(true, "the router said by UPnP: port 40124: ConflictInMappingEntry (718)"), 40124,
         "Your router did not open port 40124: the router said by UPnP: port 40124: ConflictInMappingEntry (718)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortMappingWords(c.mapping, c.port), c.words);
}

// The hint is the sentence of PortMappingWords, a line break, then where to join. Only an opened
// port drops the advice on forwarding, since outside players then have the public address; the
// local addresses are then given for players at home.
TEST(HostingHintTest, FriendsAtHomeJoinHereAndFromOutsideWhereTheRouterOpenedThePortOrWhereItMustBe)
{
    const std::vector<std::string> own = {"192.168.1.2", "10.0.0.5"};
    EXPECT_EQ(HostingHint(Opened(TPortRouter::UPNP, "64.99.0.11", 40123), 40123, own),
              "Your router opened port 40123: friends can join 64.99.0.11:40123\n"
              "At home, friends join at 192.168.1.2, 10.0.0.5, port 40123.");
    // An empty why still gives the full sentence about no answer, and an empty address list falls
    // back to "this machine's address".
    EXPECT_EQ(HostingHint(NotOpened(false, ""), 40123, {}),
              "No router answered UPnP or NAT-PMP\n"
              "Friends join at this machine's address, port 40123. Players outside your home need UDP port 40123 "
              "forwarded to this machine on your router.");
    // The forwarding advice already shows while the router is being asked.
    EXPECT_EQ(HostingHint(std::nullopt, 5000, {"192.168.1.2"}),
              "Asking your router to open port 5000...\n"
              "Friends join at 192.168.1.2, port 5000. Players outside your home need UDP port 5000 forwarded to "
              "this machine on your router.");
}
