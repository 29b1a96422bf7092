#pragma once
// One tick of a running game: exactly TICK_MS of game time, from one input
// frame. Only the tick changes the game; what happened in it is reported as
// events (game/gameevents.h) for the driver to carry out after it.

#include "engine/constants.h"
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

// Where the package installs the README, which the end of a game points to
// (a game played from its source tree points to the tree's own).
inline constexpr const char* INSTALLED_README = "/usr/share/doc/zozoviriroduva/README.md";
// The messages that end a game; standing is what a match adds (TMatch).
std::string WinnerMessage(const std::string& winner_name, const std::string& standing = "",
                          const std::string& readme = INSTALLED_README);
std::string NobodyWonMessage(const std::string& readme = INSTALLED_README);
// The message that announces the end the event reports (GAME_OVER), with
// the match's standing; read while the ended game's world is still there.
std::string GameOverMessage(const TGameState& game, const TGameEvent& over,
                            const std::string& readme = INSTALLED_README);
