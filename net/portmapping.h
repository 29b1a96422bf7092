#pragma once
// What came of asking the home router to forward the game's UDP port:
// which router opened it (by UPnP IGD or NAT-PMP), where friends on the
// internet reach it, or why it is not open. The server prints it as a JSON
// line; the desktop says it in words (app/desktop/hostinghint).

#include <cstdint>
#include <string>
#include <string_view>

// How long a router is asked to keep the port open: renewed while hosting,
// so that a host that dies leaves it open for at most this long.
constexpr std::int32_t PORT_LEASE_S = 3600;
// The whole attempt, both protocols, is over within this.
constexpr std::int32_t PORT_ATTEMPT_MS = 3000;

enum class TPortRouter { NONE, UPNP, NATPMP };

struct TPortMapping {
    TPortRouter router = TPortRouter::NONE;  // the one that opened the port
    std::string public_address;              // its address on the internet, dotted
    std::uint16_t public_port = 0;
    // NONE: a router answered but did not open the port (and why), or none
    // answered at all.
    bool answered = false;
    std::string why;

    bool Opened() const { return router != TPortRouter::NONE; }
    bool operator==(const TPortMapping&) const = default;
};

// "upnp", "natpmp" or "none".
std::string_view RouterName(TPortRouter router);
// "ADDRESS:PORT", what friends join.
std::string PublicEndpoint(const TPortMapping& m);
// One JSON object: {"router": "upnp", "public": "64.99.0.11:40123"}, the
// public address null and "why" said when the port is not open.
std::string PortMappingJson(const TPortMapping& m);
