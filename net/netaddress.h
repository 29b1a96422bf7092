#pragma once
// Addresses as a player or a command line writes them: a host and a port,
// or the four numbers and the port of TUdpAddress, "203.0.113.7:40123".

#include "formats/udpaddress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A port: a whole number from 1 to 65535, and nothing before or after it.
std::optional<std::uint16_t> ParsePort(std::string_view text);

// A host named by its address or its name, and a port: what a player or a
// command line gives, "203.0.113.7:40123" or "rendezvous.example.org:40100".
struct THostAndPort {
    std::string host;
    std::uint16_t port = 0;

    bool operator==(const THostAndPort&) const = default;
    std::string ToString() const { return host + ":" + std::to_string(port); }
};
// HOST:PORT with a host of no spaces and a port of 1 to 65535; absent for
// anything else.
std::optional<THostAndPort> ParseHostAndPort(const std::string& text);

// "a.b.c.d:port" with four numbers of 0 to 255 and a port of 1 to 65535;
// absent for anything else (names are not looked up here).
std::optional<TUdpAddress> ParseUdpAddress(const std::string& text);
