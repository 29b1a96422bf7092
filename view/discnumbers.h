#pragma once
// Each living disc's player number (1 to 4) written on it, so that colour is
// never the only way to tell the discs apart. Drawing only: the game is
// read, never changed.

#include "core/canvas.h"
#include "view/gamedraw.h"

struct TGameState;

// Over the arena as DrawWorld drew it: each disc's number, on the disc's
// own colour, at the disc's place (shifted like the disc where shifts say).
void DrawDiscNumbers(const TGameState& game, TCanvas& arena, const TDiscShifts* shifts = nullptr);
