// Asking the router for the port, with routers played by the test: UPnP
// first, NAT-PMP only when UPnP did not open it, an answer that is no
// address not believed, a port opened only towards another network closed
// at once, the port renewed while kept and removed at the end by the
// router that opened it, and the result as a JSON line.

#include "net/portmapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using TKind = TRouterAnswer::TKind;

// What the test's router was asked.
struct TAsked {
    std::atomic<int> opens{0}, closes{0};
};

class TFakeRouter : public TRouterProtocol {
public:
    TFakeRouter(TPortRouter kind, TRouterAnswer answer, TAsked& asked) : kind(kind), answer(answer), asked(asked) {}
    TPortRouter Kind() const override { return kind; }
    TRouterAnswer Open(std::uint16_t port, std::int32_t, Clock::time_point) override
    {
        ++asked.opens;
        TRouterAnswer a = answer;
        if (a.kind == TKind::OPENED && a.public_port == 0)
            a.public_port = port;
        return a;
    }
    void Close(Clock::time_point) override { ++asked.closes; }

private:
    TPortRouter kind;
    TRouterAnswer answer;
    TAsked& asked;
};

TRouterAnswer Answer(TKind kind, const std::string& address = "64.99.0.11", std::int32_t lease_s = 3600)
{
    TRouterAnswer a;
    a.kind = kind;
    if (kind == TKind::OPENED) {
        a.public_address = address;
        a.lease_s = lease_s;
    } else {
        a.why = kind == TKind::REFUSED ? "ConflictInMappingEntry (718)" : "nothing";
    }
    return a;
}

// Waits (at most 5 s) until the mapper has an answer.
TPortMapping Await(const TPortMapper& mapper)
{
    for (int i = 0; i < 500; ++i) {
        if (const std::optional<TPortMapping> m = mapper.Result())
            return *m;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the mapper gave no answer";
    return {};
}

} // namespace

TEST(PortMapperTest, UpnpFirstNatPmpWhenItDidNotOpenThePortAndOnlyTheOneThatOpenedItRemovesIt)
{
    struct Case {
        const char* what;
        TRouterAnswer upnp, natpmp;
        TPortRouter router;
        bool answered;
        std::string why;
        int natpmp_opens;
        int upnp_closes, natpmp_closes;  // when the mapper is gone
    } cases[] = {
        {"UPnP opens it", Answer(TKind::OPENED), Answer(TKind::OPENED), TPortRouter::UPNP, true, "", 0, 1, 0},
        {"no UPnP", Answer(TKind::SILENT), Answer(TKind::OPENED), TPortRouter::NATPMP, true, "", 1, 0, 1},
        {"UPnP refuses", Answer(TKind::REFUSED), Answer(TKind::OPENED), TPortRouter::NATPMP, true, "", 1, 0, 1},
        {"nobody answers", Answer(TKind::SILENT), Answer(TKind::SILENT), TPortRouter::NONE, false,
         "no router answered UPnP or NAT-PMP", 1, 0, 0},
        {"both refuse", Answer(TKind::REFUSED), Answer(TKind::REFUSED), TPortRouter::NONE, true,
         "the router said by UPnP: ConflictInMappingEntry (718); "
         "the router said by NAT-PMP: ConflictInMappingEntry (718)",
         1, 0, 0},
        // A router's word is checked like any peer's.
        {"UPnP names no address", Answer(TKind::OPENED, "999.1.2.3"), Answer(TKind::SILENT), TPortRouter::NONE,
         true, "the router said by UPnP: it opened the port at \"999.1.2.3:40123\", which is no address on the internet",
         1, 0, 0},
        {"UPnP names nothing", Answer(TKind::OPENED, ""), Answer(TKind::OPENED, "64.99.0.12"), TPortRouter::NATPMP,
         true, "", 1, 0, 1},
        // Behind a provider's NAT or a second router, an open port lets no
        // friend in: it is closed again at once.
        {"the router is behind another", Answer(TKind::OPENED, "100.64.7.1"), Answer(TKind::OPENED), TPortRouter::NONE,
         true, "the router's own address, 100.64.7.1, is not on the internet: another router stands between it and "
               "the internet",
         0, 1, 0},
        {"a second router at home", Answer(TKind::OPENED, "192.168.0.1"), Answer(TKind::OPENED), TPortRouter::NONE,
         true, "the router's own address, 192.168.0.1, is not on the internet: another router stands between it and "
               "the internet",
         0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TAsked upnp, natpmp;
        std::vector<TPortMapping> told;
        std::mutex told_lock;
        {
            TRouterProtocols routers;
            routers.push_back(std::make_unique<TFakeRouter>(TPortRouter::UPNP, c.upnp, upnp));
            routers.push_back(std::make_unique<TFakeRouter>(TPortRouter::NATPMP, c.natpmp, natpmp));
            TPortMapperConfig config;
            config.port = 40123;
            config.changed = [&](const TPortMapping& m) {
                const std::lock_guard guard(told_lock);
                told.push_back(m);
            };
            TPortMapper mapper(config, std::move(routers));
            const TPortMapping m = Await(mapper);
            EXPECT_EQ(m.router, c.router);
            EXPECT_EQ(m.answered, c.answered);
            EXPECT_EQ(m.why, c.why);
            if (m.Opened()) {
                EXPECT_EQ(m.public_address, c.router == TPortRouter::UPNP ? "64.99.0.11" : c.natpmp.public_address);
                EXPECT_EQ(m.public_port, 40123);
            }
            EXPECT_EQ(upnp.opens, 1);
            EXPECT_EQ(natpmp.opens, c.natpmp_opens);
        }
        // Gone with the mapper: the router that opened the port removed it.
        EXPECT_EQ(upnp.closes, c.upnp_closes);
        EXPECT_EQ(natpmp.closes, c.natpmp_closes);
        const std::lock_guard guard(told_lock);
        ASSERT_EQ(told.size(), 1U);  // told once, as soon as it knew
        EXPECT_EQ(told[0].router, c.router);
    }
}

TEST(PortMapperTest, TheLeaseIsRenewedWhileKeptAndNothingIsToldOnceStopped)
{
    TAsked upnp, natpmp;
    std::atomic<int> told{0};
    {
        TRouterProtocols routers;
        // A lease of one second: renewed every half second.
        routers.push_back(std::make_unique<TFakeRouter>(TPortRouter::UPNP, Answer(TKind::OPENED, "64.99.0.11", 1), upnp));
        routers.push_back(std::make_unique<TFakeRouter>(TPortRouter::NATPMP, Answer(TKind::OPENED), natpmp));
        TPortMapperConfig config;
        config.port = 40123;
        config.lease_s = 1;
        config.changed = [&](const TPortMapping&) { ++told; };
        TPortMapper mapper(config, std::move(routers));
        EXPECT_TRUE(Await(mapper).Opened());
        for (int i = 0; i < 300 && upnp.opens < 3; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(upnp.opens, 3);  // the first, and two renewals
        mapper.Stop();
        EXPECT_EQ(told, 1);  // a renewal that changes nothing is not news
    }
    EXPECT_EQ(upnp.closes, 1);
    EXPECT_EQ(natpmp.opens, 0);
}

TEST(PortMappingTest, TheJsonLineSaysTheRouterAndWhereFriendsJoin)
{
    TPortMapping upnp;
    upnp.router = TPortRouter::UPNP;
    upnp.public_address = "64.99.0.11";
    upnp.public_port = 40123;
    upnp.answered = true;
    TPortMapping natpmp = upnp;
    natpmp.router = TPortRouter::NATPMP;
    natpmp.public_port = 40200;
    TPortMapping none;
    none.why = "the router said by UPnP: \"no\"\n";
    EXPECT_EQ(PortMappingJson(upnp), R"({"router": "upnp", "public": "64.99.0.11:40123"})");
    EXPECT_EQ(PortMappingJson(natpmp), R"({"router": "natpmp", "public": "64.99.0.11:40200"})");
    EXPECT_EQ(PortMappingJson(none), R"({"router": "none", "public": null, "why": "the router said by UPnP: \"no\"\u000a"})");
}
