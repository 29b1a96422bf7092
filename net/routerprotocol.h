#pragma once
// One way of asking the home router to forward a UDP port (UPnP IGD,
// NAT-PMP). Every call returns by the deadline it is given, or soon after
// when the library it goes through keeps its own time; the port mapper
// calls them on its own thread.

#include "net/portmapping.h"

#include <chrono>
#include <cstdint>
#include <string>

struct TRouterAnswer {
    enum class TKind {
        SILENT,   // no router of this kind answered
        REFUSED,  // one answered and did not open the port
        OPENED,
    };
    TKind kind = TKind::SILENT;
    std::string public_address;
    std::uint16_t public_port = 0;
    std::int32_t lease_s = 0;  // granted; 0: until removed
    std::string why;           // SILENT, REFUSED
};

class TRouterProtocol {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~TRouterProtocol() = default;
    virtual TPortRouter Kind() const = 0;
    // Asks for the port on the internet to reach this machine's port, both
    // the same where the router allows, for lease_s seconds; asked again,
    // it renews the lease.
    virtual TRouterAnswer Open(std::uint16_t port, std::int32_t lease_s, Clock::time_point deadline) = 0;
    // Removes what Open opened.
    virtual void Close(Clock::time_point deadline) = 0;
};
