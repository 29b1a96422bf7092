#pragma once
// The pictures of a running game: the side panel (ranked player rows and the
// obstacle countdown) and the arena. Drawing reads the game and changes
// nothing in it.

#include "engine/canvas.h"

// Repaints the side panel and the arena; nothing while no game runs.
void Redraw(TCanvas& panel, TCanvas& arena);
