#include "net/upnprouter.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = TRouterProtocol::Clock;

// What the mapping is called in the router's list.
const char* const kDescription = "ZozoviriRoduva";
// What answers for a router: the gateway device, or the service of its
// connection to the internet.
const char* const kDeviceTypes[] = {
    "urn:schemas-upnp-org:device:InternetGatewayDevice:1", "urn:schemas-upnp-org:device:InternetGatewayDevice:2",
    "urn:schemas-upnp-org:service:WANIPConnection:1",      "urn:schemas-upnp-org:service:WANIPConnection:2",
    "urn:schemas-upnp-org:service:WANPPPConnection:1",     nullptr,
};
// UPnP's error for a router that keeps ports only until told.
constexpr int kOnlyPermanentLeases = 725;

TRouterAnswer Silent(const std::string& why)
{
    TRouterAnswer a;
    a.why = why;
    return a;
}

// Whether this machine has a default IPv4 route (where the system says):
// without one, no router stands between it and the internet, and the
// library's multicast would only fail, aloud, for a second.
bool HasDefaultRoute()
{
    std::ifstream routes("/proc/net/route");
    if (!routes)
        return true;  // nothing says there is none: ask
    std::string line;
    std::getline(routes, line);  // the heading
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string device, destination;
        if (fields >> device >> destination && destination == "00000000")
            return true;
    }
    return false;
}

// A UPnP error is the router's no; the library's own (below 0) means the
// router did not answer at all.
TRouterAnswer Failure(const std::string& asked, int code)
{
    TRouterAnswer a;
    if (code >= 0)
        a.kind = TRouterAnswer::TKind::REFUSED;
    const char* text = strupnperror(code);
    a.why = asked + ": " + (text ? text : "error") + " (" + std::to_string(code) + ")";
    return a;
}

} // namespace

struct TUpnpRouter::TImpl {
    UPNPUrls urls{};
    IGDdatas data{};
    bool found = false;       // urls and data hold the router's
    char lan[64] = {};        // this machine's address towards it
    std::string public_port;  // what is open now, as UPnP writes it

    // A router that stopped answering (restarted on another port, say) is
    // looked for again the next time.
    void Forget()
    {
        if (found)
            FreeUPNPUrls(&urls);
        urls = {};
        found = false;
        public_port.clear();
    }
    TRouterAnswer Failed(const std::string& asked, int code)
    {
        if (code < 0)
            Forget();
        return Failure(asked, code);
    }
};

TUpnpRouter::TUpnpRouter() : impl(std::make_unique<TImpl>()) {}

TUpnpRouter::~TUpnpRouter()
{
    impl->Forget();
}

TRouterAnswer TUpnpRouter::Open(std::uint16_t port, std::int32_t lease_s, Clock::time_point deadline)
{
    if (!impl->found) {
        if (!HasDefaultRoute())
            return Silent("this machine has no default route");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Silent("no time left to look for a router");
        // Every kind of device at once: one by one, the library waits its
        // time for each kind, which is four seconds where no router answers.
        int error = 0;
        UPNPDev* devices = upnpDiscoverDevices(kDeviceTypes, static_cast<int>(std::min<long long>(left, DISCOVER_MS)),
                                               nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error, 1);
        if (!devices)
            return Silent("no UPnP device answered");
#if MINIUPNPC_API_VERSION >= 18
        char wan[64] = {};
        const int valid = UPNP_GetValidIGD(devices, &impl->urls, &impl->data, impl->lan, sizeof impl->lan, wan,
                                           sizeof wan);
#else
        const int valid = UPNP_GetValidIGD(devices, &impl->urls, &impl->data, impl->lan, sizeof impl->lan);
#endif
        freeUPNPDevlist(devices);
        if (valid != 1) {
            if (valid != 0)
                FreeUPNPUrls(&impl->urls);
            impl->urls = {};
            if (valid == 2) {
                TRouterAnswer a = Silent("the router is not connected to the internet");
                a.kind = TRouterAnswer::TKind::REFUSED;
                return a;
            }
            return Silent("no UPnP router answered");
        }
        impl->found = true;
    }
    const char* control = impl->urls.controlURL;
    const char* service = impl->data.first.servicetype;
    char address[40] = {};
    if (const int r = UPNP_GetExternalIPAddress(control, service, address); r != UPNPCOMMAND_SUCCESS)
        return impl->Failed("the public address", r);
    const std::string wanted = std::to_string(port);
    std::string lease = std::to_string(std::max(lease_s, 1));
    int r = UPNP_AddPortMapping(control, service, wanted.c_str(), wanted.c_str(), impl->lan, kDescription, "UDP",
                                nullptr, lease.c_str());
    if (r == kOnlyPermanentLeases) {
        lease = "0";
        r = UPNP_AddPortMapping(control, service, wanted.c_str(), wanted.c_str(), impl->lan, kDescription, "UDP",
                                nullptr, lease.c_str());
    }
    if (r != UPNPCOMMAND_SUCCESS)
        return impl->Failed("port " + wanted, r);
    impl->public_port = wanted;
    TRouterAnswer a;
    a.kind = TRouterAnswer::TKind::OPENED;
    a.public_address = address;
    a.public_port = port;
    a.lease_s = std::stoi(lease);
    return a;
}

void TUpnpRouter::Close(Clock::time_point)
{
    // The library keeps its own time on the home network.
    if (!impl->found || impl->public_port.empty())
        return;
    UPNP_DeletePortMapping(impl->urls.controlURL, impl->data.first.servicetype, impl->public_port.c_str(), "UDP",
                           nullptr);
    impl->public_port.clear();
}
