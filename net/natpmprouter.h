#pragma once
// Asking the router by NAT-PMP (libnatpmp): the gateway of the default
// route is asked its public address, then for the port, for the lease
// given; a lifetime of 0 removes it.

#include "net/routerprotocol.h"

#include <memory>

class TNatPmpRouter : public TRouterProtocol {
public:
    TNatPmpRouter();
    ~TNatPmpRouter() override;
    TPortRouter Kind() const override { return TPortRouter::NATPMP; }
    TRouterAnswer Open(std::uint16_t port, std::int32_t lease_s, Clock::time_point deadline) override;
    void Close(Clock::time_point deadline) override;

private:
    struct TImpl;  // libnatpmp's state
    std::unique_ptr<TImpl> impl;
};
