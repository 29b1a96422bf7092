#pragma once
// How a machine's packets reach the host: straight to an address the host
// could be reached at (DIRECT), to a port the host's router opened when
// asked (ROUTER), through a path both sides punched through their routers
// (PUNCHED), or through a rendezvous that passes them on (RELAYED).

#include <cstdint>
#include <string_view>

enum class TNetPath : std::uint8_t { DIRECT, ROUTER, PUNCHED, RELAYED };
inline constexpr TNetPath NET_PATH_LAST = TNetPath::RELAYED;

// "direct", "router", "punched", "relayed": the words of the JSON lines.
std::string_view NetPathName(TNetPath path);
