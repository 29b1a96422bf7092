#include "net/portmapper.h"

#include "net/leaseschedule.h"
#include "net/natpmprouter.h"
#include "net/upnprouter.h"

#include <arpa/inet.h>

#include <condition_variable>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a router says is believed only when it is an address and a port:
// a router's answer is a peer's word like any other.
bool Believable(const TRouterAnswer& a)
{
    in_addr address{};
    return a.public_port != 0 && inet_pton(AF_INET, a.public_address.c_str(), &address) == 1 &&
           address.s_addr != 0;
}

// Whether friends on the internet can reach an address: none of a network
// of its own (a home's, a provider's shared one behind its own NAT,
// loopback, a link's), where a router's outside is when another router
// stands between it and the internet.
bool OnTheInternet(const std::string& text)
{
    in_addr address{};
    inet_pton(AF_INET, text.c_str(), &address);
    const std::uint32_t a = ntohl(address.s_addr);
    const struct {
        std::uint32_t network;
        int bits;
    } inside[] = {{0x00000000, 8},  {0x0a000000, 8},  {0x64400000, 10}, {0x7f000000, 8},
                  {0xa9fe0000, 16}, {0xac100000, 12}, {0xc0a80000, 16}, {0xe0000000, 3}};
    for (const auto& n : inside)
        if (a >> (32 - n.bits) == n.network >> (32 - n.bits))
            return false;
    return true;
}

TPortMapping Opened(TPortRouter router, const TRouterAnswer& a)
{
    TPortMapping m;
    m.router = router;
    m.public_address = a.public_address;
    m.public_port = a.public_port;
    m.answered = true;
    return m;
}

std::string Said(TPortRouter router, const std::string& why)
{
    return "the router said by " + std::string(router == TPortRouter::UPNP ? "UPnP" : "NAT-PMP") + ": " + why;
}

// An answer that opened the port but cannot be believed counts as a refusal.
TRouterAnswer Checked(TRouterAnswer a)
{
    if (a.kind == TRouterAnswer::TKind::OPENED && !Believable(a)) {
        a.why = "it opened the port at \"" + a.public_address + ":" + std::to_string(a.public_port) +
                "\", which is no address on the internet";
        a.kind = TRouterAnswer::TKind::REFUSED;
    }
    return a;
}

} // namespace

struct TPortMapper::TState {
    TPortMapperConfig config;
    TRouterProtocols protocols;

    std::mutex lock;  // the members below
    std::condition_variable wake;
    bool stopping = false;
    bool ended = false;
    std::optional<TPortMapping> result;
    // Held while config.changed runs: once Stop has it, no call comes.
    std::mutex tell_lock;

    bool Stopping()
    {
        const std::lock_guard guard(lock);
        return stopping;
    }

    void Publish(const TPortMapping& m)
    {
        const std::lock_guard tell(tell_lock);
        {
            const std::lock_guard guard(lock);
            if (result == m)
                return;
            result = m;
            if (stopping)
                return;
        }
        if (config.changed)
            config.changed(m);
    }

    // Every protocol in turn within the attempt's time, until one opens
    // the port: that one, or nothing.
    TRouterProtocol* Ask(TRouterAnswer& opened)
    {
        const Clock::time_point deadline = Clock::now() + milliseconds(config.attempt_ms);
        TPortMapping none;
        for (const std::unique_ptr<TRouterProtocol>& p : protocols) {
            if (Stopping())
                return nullptr;
            const TRouterAnswer a = Checked(p->Open(config.port, config.lease_s, deadline));
            if (a.kind == TRouterAnswer::TKind::OPENED && !OnTheInternet(a.public_address)) {
                // Open only towards another home network: no friend gets
                // in there, and the other protocol would find the same.
                p->Close(Clock::now() + milliseconds(REMOVE_WAIT_MS));
                none.why += (none.answered ? "; " : "") + std::string("the router's own address, ") +
                            a.public_address + ", is not on the internet: another router stands between it and the "
                                               "internet";
                none.answered = true;
                break;
            }
            if (a.kind == TRouterAnswer::TKind::OPENED) {
                opened = a;
                Publish(Opened(p->Kind(), a));
                return p.get();
            }
            if (a.kind == TRouterAnswer::TKind::REFUSED) {
                none.why += (none.answered ? "; " : "") + Said(p->Kind(), a.why);
                none.answered = true;
            }
        }
        if (!none.answered)
            none.why = "no router answered UPnP or NAT-PMP";
        Publish(none);
        return nullptr;
    }

    void Keep(TRouterProtocol& router, const TRouterAnswer& granted)
    {
        TLeaseSchedule schedule(config.lease_s);
        schedule.Granted(Clock::now(), granted.lease_s);
        while (true) {
            {
                std::unique_lock held(lock);
                if (wake.wait_until(held, schedule.Next(), [this] { return stopping; }))
                    break;
            }
            const TRouterAnswer a =
                Checked(router.Open(config.port, config.lease_s, Clock::now() + milliseconds(config.attempt_ms)));
            const Clock::time_point now = Clock::now();
            if (a.kind == TRouterAnswer::TKind::OPENED) {
                schedule.Granted(now, a.lease_s);
                Publish(Opened(router.Kind(), a));
                continue;
            }
            schedule.Failed(now);
            if (schedule.Lapsed(now)) {
                TPortMapping lapsed;
                lapsed.answered = a.kind == TRouterAnswer::TKind::REFUSED;
                lapsed.why = "the router no longer keeps the port open" +
                             (lapsed.answered ? " (" + Said(router.Kind(), a.why) + ")" : std::string());
                Publish(lapsed);
            }
        }
        router.Close(Clock::now() + milliseconds(REMOVE_WAIT_MS));
    }

    void Work()
    {
        TRouterAnswer granted;
        if (TRouterProtocol* router = Ask(granted))
            Keep(*router, granted);
        const std::lock_guard guard(lock);
        ended = true;
        wake.notify_all();
    }
};

TRouterProtocols HomeRouterProtocols()
{
    TRouterProtocols protocols;
    protocols.push_back(std::make_unique<TUpnpRouter>());
    protocols.push_back(std::make_unique<TNatPmpRouter>());
    return protocols;
}

TPortMapper::TPortMapper(const TPortMapperConfig& config, TRouterProtocols protocols)
    : state(std::make_shared<TState>())
{
    state->config = config;
    state->protocols = std::move(protocols);
    worker = std::thread([state = state] { state->Work(); });
}

TPortMapper::~TPortMapper()
{
    Stop();
    bool ended = false;
    {
        std::unique_lock held(state->lock);
        ended = state->wake.wait_for(held, milliseconds(REMOVE_WAIT_MS), [this] { return state->ended; });
    }
    if (ended)
        worker.join();
    else
        worker.detach();  // it holds its own share of the state
}

std::optional<TPortMapping> TPortMapper::Result() const
{
    const std::lock_guard guard(state->lock);
    return state->result;
}

void TPortMapper::Stop()
{
    {
        const std::lock_guard guard(state->lock);
        state->stopping = true;
        state->wake.notify_all();
    }
    // A call to config.changed under way ends before Stop returns.
    const std::lock_guard tell(state->tell_lock);
}
