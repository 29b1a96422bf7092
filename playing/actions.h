#pragma once
// input/: how the players' actions reach the game.
//
// Keys, gamepads and the computer all press and let go of the same five
// actions of a player. Nothing acts at once: the frame being collected
// counts the presses of an action that nothing held yet, and TakeInputFrame
// hands the game, once per tick, what is held at that moment with the
// presses and commands since the tick before (game/inputframe.h). The
// keyboard's holds are KEYSTATES, one flag per key code, since one key may
// serve several players (playing/keyboard.h); every other source holds the
// actions of one player.

#include "game/inputframe.h"

#include <cstdint>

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

// The press of an action that nothing held yet: counted into the frame being
// collected, where fire and change weapon act at the next tick.
void ActionPressed(std::int32_t player, TControlSlot action);
// Asks for the game to pause (letting go of everything held) or to resume,
// from the next tick on; TogglePause asks for the opposite of what the game,
// paused_now or not, will be at the next tick.
void RequestPause(bool pause);
void TogglePause(bool paused_now);

// The frame for the tick about to run: what is held now, the presses and
// commands since the last frame was taken; the next frame starts empty.
TInputFrame TakeInputFrame();
// Forgets the presses and commands collected so far (a new game).
void DropCollectedInput();
