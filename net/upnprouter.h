#pragma once
// Asking the router by UPnP IGD (libminiupnpc): the router is found by
// SSDP on the home network, asked its address on the internet, then for
// the port, for the lease given; asked again, the same mapping renews it.

#include "net/routerprotocol.h"

#include <memory>

class TUpnpRouter : public TRouterProtocol {
public:
    TUpnpRouter();
    ~TUpnpRouter() override;
    TPortRouter Kind() const override { return TPortRouter::UPNP; }
    TRouterAnswer Open(std::uint16_t port, std::int32_t lease_s, Clock::time_point deadline) override;
    void Close(Clock::time_point deadline) override;

    // How long SSDP answers are awaited: a router on the home network
    // answers within milliseconds, but the library waits at least a second
    // (the least "MX" of SSDP) for others, answer or none.
    static constexpr int DISCOVER_MS = 1000;

private:
    struct TImpl;  // libminiupnpc's state: the router's addresses once found
    std::unique_ptr<TImpl> impl;
};
