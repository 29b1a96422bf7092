#pragma once
// input/: how the players' actions reach the game.
//
// Keys, gamepads and the computer all press and let go of the same five
// actions of a player. A press of an action that nothing held yet acts at
// once (a shot, the next weapon); while any source holds an action, the tick
// does its part every tick (accelerate, turn, fire again once reloaded).
// The keyboard's holds are KEYSTATES, one flag per key code, since one key
// may serve several players (input/keyboard.h); every other source holds
// the actions of one player.

#include <cstdint>

// A player's actions, in the order of a block of "controls.txt".
enum TControlSlot { CONTROL_ACCELERATE, CONTROL_LEFT, CONTROL_RIGHT, CONTROL_FIRE, CONTROL_WEAPON };
inline constexpr std::int32_t ACTION_COUNT = 5;

enum class TInputSource : std::uint8_t { PAD = 1, COMPUTER = 2 };

// Whether anything holds the player's action: its key, a pad, the computer.
bool ActionHeld(std::int32_t player, TControlSlot action);
// A source other than the keyboard presses or lets go of an action.
void PressAction(std::int32_t player, TControlSlot action, TInputSource source);
void ReleaseAction(std::int32_t player, TControlSlot action, TInputSource source);
// Lets go of every action the source holds for the player (a pad unplugged).
void ReleaseSource(std::int32_t player, TInputSource source);
// Lets go of every key and every action of every source.
void ReleaseAllInput();

// What the press of an action does at once, while a game runs unpaused and
// the player lives: fire launches a bullet unless reloading, change weapon
// takes the next one. The other actions act only while held.
void ActionPressed(std::int32_t player, TControlSlot action);
// The living player's shot, unless reloading: the bullet joins the world and
// the shot is heard. The press of fire and a held fire both shoot so.
void Fire(std::int32_t player);
