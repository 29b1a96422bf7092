#pragma once
// The keys the game gives a meaning of its own, and what the players'
// bindings leave of them. Codes are Windows virtual-key codes
// (app/desktop/keymap.h turns Qt's keys into them); a key's state is the
// input collector's (playing/inputcollector.h).

#include "formats/controlsfile.h"

#include <cstdint>
#include <string>

// The pause keys, P and Pause; a player's binding wins over them.
inline constexpr std::int32_t KEY_P = 80;
inline constexpr std::int32_t KEY_PAUSE = 19;
// The keys that toggle the network game's numbers, full screen and the
// sound; a player's binding wins over them too.
inline constexpr std::int32_t KEY_F3 = 114;
inline constexpr std::int32_t KEY_F11 = 122;
inline constexpr std::int32_t KEY_M = 77;

// Whether a player's binding uses the key.
bool KeyBound(std::int32_t key, const TKeyBindings& keys);
// Whether the key pauses: a pause key that no player uses.
bool IsPauseKey(std::int32_t key, const TKeyBindings& keys);
// The keys that pause, by name ("P or Pause"); "" when players use both.
std::string PauseKeyNames(const TKeyBindings& keys);
