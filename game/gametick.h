#pragma once
// One tick of a running game: exactly TICK_MS of game time, from one input
// frame. Only the tick changes the game; what happened in it is reported as
// events (game/gameevents.h) for the driver to carry out after it.

#include "core/constants.h"
#include "game/gameevents.h"
#include "game/inputframe.h"

#include <cstdint>
#include <string>
#include <vector>

struct TGameState;

// One game tick: the frame's commands, then, unless paused, the clock, the
// winner check, the frame's presses (in player, then action order), the
// bullet events, one engine step, deaths, held actions, reloads and the
// periodic obstacle. Returns the tick's events. Nothing happens while no
// game runs; a game that ends is over (the state's over) with its world kept until
// StopGame.
const std::vector<TGameEvent>& GameTick(TGameState& game, const TInputFrame& frame);
// The living player's shot, unless reloading: the bullet joins the world and
// the shot is reported.
void Fire(TGameState& game, std::int32_t player);
