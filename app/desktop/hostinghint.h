#pragma once
// What the Network window tells a player who hosts: what their router did
// with the game's port (asked by UPnP or NAT-PMP, net/portmapper), and where
// friends join.

#include "core/words.h"
#include "net/portmapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The router's answer in words: nothing yet is "Asking your router...".
// Worded by say: English unless the desktop gives a translation.
std::string PortMappingWords(const std::optional<TPortMapping>& mapping, std::uint16_t port,
                             const TSay& say = SayInEnglish);
// Those words, then where friends join: at home, on one of this machine's
// own addresses; from outside, where the router opened the port, or where
// the player must open it.
std::string HostingHint(const std::optional<TPortMapping>& mapping, std::uint16_t port,
                        const std::vector<std::string>& own_addresses, const TSay& say = SayInEnglish);
