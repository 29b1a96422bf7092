#include "net/natpmprouter.h"

// The library says its errors in words only when asked to.
#define ENABLE_STRNATPMPERR
#include <natpmp.h>

#include <arpa/inet.h>
#include <sys/select.h>

#include <algorithm>

namespace {

using Clock = TRouterProtocol::Clock;

TRouterAnswer Silent(const std::string& why)
{
    TRouterAnswer a;
    a.why = why;
    return a;
}

TRouterAnswer Refused(const std::string& why)
{
    TRouterAnswer a;
    a.kind = TRouterAnswer::TKind::REFUSED;
    a.why = why;
    return a;
}

// Waits for the answer to the request just sent, which the library sends
// again on its own schedule, until the deadline: 0 for an answer, the
// library's error, or NATPMP_TRYAGAIN when the deadline came first.
int Await(natpmp_t& n, natpmpresp_t& response, Clock::time_point deadline)
{
    while (true) {
        const int r = readnatpmpresponseorretry(&n, &response);
        if (r != NATPMP_TRYAGAIN)
            return r;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return NATPMP_TRYAGAIN;
        timeval wait{};
        getnatpmprequesttimeout(&n, &wait);
        const long long until_retry = static_cast<long long>(wait.tv_sec) * 1000000 + wait.tv_usec;
        const long long us = std::clamp<long long>(until_retry, 0, left.count());
        wait.tv_sec = static_cast<time_t>(us / 1000000);
        wait.tv_usec = static_cast<suseconds_t>(us % 1000000);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(n.s, &readable);
        select(n.s + 1, &readable, nullptr, nullptr, &wait);
    }
}

// No NAT-PMP here (the gateway refused the datagram, or never answered)
// against a router that answered no.
TRouterAnswer Failure(int r, const char* asked)
{
    const std::string why = std::string(asked) + ": " + strnatpmperr(r);
    if (r == NATPMP_TRYAGAIN)
        return Silent(std::string(asked) + ": no answer");
    if (r == NATPMP_ERR_NOGATEWAYSUPPORT || r == NATPMP_ERR_RECVFROM || r == NATPMP_ERR_SENDERR)
        return Silent(why);
    return Refused(why);
}

} // namespace

struct TNatPmpRouter::TImpl {
    natpmp_t n{};
    bool ready = false;  // the socket to the gateway is open
    std::uint16_t port = 0, public_port = 0;  // what is open now
};

TNatPmpRouter::TNatPmpRouter() : impl(std::make_unique<TImpl>()) {}

TNatPmpRouter::~TNatPmpRouter()
{
    if (impl->ready)
        closenatpmp(&impl->n);
}

TRouterAnswer TNatPmpRouter::Open(std::uint16_t port, std::int32_t lease_s, Clock::time_point deadline)
{
    natpmp_t& n = impl->n;
    if (!impl->ready) {
        if (const int r = initnatpmp(&n, 0, 0); r < 0)
            return Silent(std::string("no gateway to ask: ") + strnatpmperr(r));
        impl->ready = true;
    }
    natpmpresp_t response{};
    if (const int r = sendpublicaddressrequest(&n); r < 0)
        return Failure(r, "the public address");
    if (const int r = Await(n, response, deadline); r != 0)
        return Failure(r, "the public address");
    if (response.type != NATPMP_RESPTYPE_PUBLICADDRESS)
        return Refused("the public address: the answer was to another question");
    char address[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &response.pnu.publicaddress.addr, address, sizeof address);

    // A renewal asks for the public port it has, which the router may
    // have chosen.
    const std::uint16_t wanted = impl->port == port && impl->public_port != 0 ? impl->public_port : port;
    if (const int r = sendnewportmappingrequest(&n, NATPMP_PROTOCOL_UDP, port, wanted,
                                                static_cast<std::uint32_t>(std::max(lease_s, 1)));
        r < 0)
        return Failure(r, "the port");
    if (const int r = Await(n, response, deadline); r != 0)
        return Failure(r, "the port");
    if (response.type != NATPMP_RESPTYPE_UDPPORTMAPPING || response.pnu.newportmapping.privateport != port)
        return Refused("the port: the answer was for another mapping");
    impl->port = port;
    impl->public_port = response.pnu.newportmapping.mappedpublicport;
    TRouterAnswer a;
    a.kind = TRouterAnswer::TKind::OPENED;
    a.public_address = address;
    a.public_port = impl->public_port;
    a.lease_s = static_cast<std::int32_t>(std::min<std::uint32_t>(response.pnu.newportmapping.lifetime, 0x7fffffff));
    // A lifetime of 0 would mean the port is closed.
    if (a.lease_s == 0)
        return Refused("the port: it was granted for no time");
    return a;
}

void TNatPmpRouter::Close(Clock::time_point deadline)
{
    if (!impl->ready || impl->public_port == 0)
        return;
    // A lifetime of 0 and no public port removes the mapping.
    natpmpresp_t response{};
    if (sendnewportmappingrequest(&impl->n, NATPMP_PROTOCOL_UDP, impl->port, 0, 0) >= 0)
        Await(impl->n, response, deadline);
    impl->public_port = 0;
}
