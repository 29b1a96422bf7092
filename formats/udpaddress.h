#pragma once
// An IPv4 address and a UDP port, as a socket names the other end: the
// rendezvous service and its clients speak of the machines by these.

#include <compare>
#include <cstdint>
#include <string>

struct TUdpAddress {
    std::uint32_t ip = 0;  // the address's four bytes, the first one highest
    std::uint16_t port = 0;

    auto operator<=>(const TUdpAddress&) const = default;
    std::string ToString() const
    {
        return std::to_string(ip >> 24) + "." + std::to_string(ip >> 16 & 0xff) + "." +
               std::to_string(ip >> 8 & 0xff) + "." + std::to_string(ip & 0xff) + ":" + std::to_string(port);
    }
};
