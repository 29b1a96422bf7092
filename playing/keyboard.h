#pragma once
// The keyboard as a source of actions: a key held is KEYSTATES[code], and
// presses the action of every player whose binding it is. Codes are Windows
// virtual-key codes (app/desktop/keymap.h turns Qt's keys into them).

#include "formats/controlsfile.h"

#include <array>

#include <cstdint>
#include <string>

struct TGameState;

// The pause keys, P and Pause; a player's binding wins over them.
inline constexpr std::int32_t KEY_P = 80;
inline constexpr std::int32_t KEY_PAUSE = 19;
// The keys that toggle full screen and the sound; a player's binding wins
// over them too.
inline constexpr std::int32_t KEY_F11 = 122;
inline constexpr std::int32_t KEY_M = 77;

// Key bindings, one row per player, in the order of TControlSlot:
// accelerate, turn left, turn right, fire, change weapon.
extern TKeyBindings PLAYER_CONTROL;
// True while the key with that code is held down.
extern std::array<bool, 257> KEYSTATES;

// Reads the players' keys from "controls.txt" into PLAYER_CONTROL, as each
// game starts; throws TTextFileError as ReadControls does.
void LoadKeyBindings();

// A key went down: every action bound to it that nothing held yet is
// pressed (ActionPressed), and a free pause key asks to pause or resume the
// game, if it runs. A press of a key that is held already is a repeat and
// does nothing: a held key acts through the tick. Returns whether it was a
// new press (the log shows those).
bool KeyDown(std::int32_t key, const TGameState& game);
// A key went up, whichever window had the keyboard.
void KeyUp(std::int32_t key);
// The platform's repeat of a held key that came as a release and a press
// (TKeyRepeats): the key is held again, and nothing acts or is logged.
void KeyRepeated(std::int32_t key);
// Whether a player's binding uses the key.
bool KeyBound(std::int32_t key, const TKeyBindings& keys = PLAYER_CONTROL);
// Whether the key pauses: a pause key that no player uses.
bool IsPauseKey(std::int32_t key, const TKeyBindings& keys = PLAYER_CONTROL);
// The keys that pause, by name ("P or Pause"); "" when players use both.
std::string PauseKeyNames(const TKeyBindings& keys = PLAYER_CONTROL);
