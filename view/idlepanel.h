#pragma once
// What the side panel shows while no game runs: each player's disc, name
// and keys, so that new players see how to play before Start; for a seat
// the computer plays, who plays it (the game's played_by) in place of the keys.

#include "core/canvas.h"

#include <array>
#include <string>

// pads: the name of each player's gamepad, "" for none.
struct TGameState;

void DrawIdlePanel(const TGameState& game, TCanvas& panel, const std::array<std::string, 4>& pads);
