#pragma once
// The names players know keys by ("W", "Left", "Enter", "Num 5"), for the
// virtual-key codes of the bindings.

#include <cstdint>
#include <string>

// The code of no key: an action bound to it has no key (a file that ends
// early leaves the actions it does not reach so).
inline constexpr std::int32_t NO_KEY = 0;

// The key's name; "" for a code that no key of the game's key map gives.
std::string KeyName(std::int32_t key);
// Whether a player may bind the key: it has a name, and it is not Escape,
// which cancels in the Controls window.
bool UsableKey(std::int32_t key);
// The key's name, or its code in brackets for a code without one (a file
// may hold any code); "?" for NO_KEY.
std::string KeyLabel(std::int32_t key);
