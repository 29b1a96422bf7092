#pragma once
// An IPv4 address and UDP port as the network sees them: where a datagram
// came from, where one goes. Written and read as "203.0.113.7:40123".

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

struct TNetAddress {
    std::uint32_t ip = 0;  // in host order: 203.0.113.7 is 0xCB007107
    std::uint16_t port = 0;

    auto operator<=>(const TNetAddress&) const = default;
    std::string Text() const;
};

// A host named by its address or its name, and a port: what a player or a
// command line gives, "203.0.113.7:40123" or "rendezvous.example.org:40100".
struct THostAndPort {
    std::string host;
    std::uint16_t port = 0;

    bool operator==(const THostAndPort&) const = default;
    std::string Text() const { return host + ":" + std::to_string(port); }
};
// HOST:PORT with a host of no spaces and a port of 1 to 65535; absent for
// anything else.
std::optional<THostAndPort> ParseHostAndPort(const std::string& text);

// "a.b.c.d:port" with four numbers of 0 to 255 and a port of 1 to 65535;
// absent for anything else (names are not looked up here).
std::optional<TNetAddress> ParseNetAddress(const std::string& text);
