#pragma once
// What the side panel shows while no game runs: each player's disc, name
// and keys, so that new players see how to play before Start; for a seat
// the computer plays, who plays it (the game's played_by) in place of the
// keys; and each player's wins.

#include "core/canvas.h"
#include "game/inputframe.h"
#include "game/playerdata.h"

#include <array>
#include <string>

struct TGameState;

// Who plays before Start, as the driver of the games knows it.
struct TIdlePlayers {
    TPlayerOptions players;                                           // names and colours
    std::array<std::array<std::string, ACTION_COUNT>, FRAME_SEATS> keys;  // each action's key, named
    std::array<std::string, FRAME_SEATS> pads;                        // each player's gamepad, "" for none
    std::string pause_keys;  // "P or Pause"; "" when the players use both
};

void DrawIdlePanel(const TGameState& game, TCanvas& panel, const TIdlePlayers& who);
