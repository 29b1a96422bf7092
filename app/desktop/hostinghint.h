#pragma once
// What the Network window tells a player who hosts: what their router did
// with the game's port (asked by UPnP or NAT-PMP, net/portmapper), and where
// friends join.

#include "net/portmapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The router's answer in words: nothing yet is "Asking your router...".
std::string PortMappingWords(const std::optional<TPortMapping>& mapping, std::uint16_t port);
// Those words, then where friends join: at home, on one of this machine's
// own addresses; from outside, where the router opened the port, or where
// the player must open it.
std::string HostingHint(const std::optional<TPortMapping>& mapping, std::uint16_t port,
                        const std::vector<std::string>& own_addresses);
