#pragma once
// The note over the arena of a paused game, naming the keys that resume it.

#include "engine/canvas.h"

#include <string>

// What the arena shows while paused: "Paused: press P or Pause to resume".
std::string PausedMessage();
// Draws that note, framed, in the middle of the arena.
void DrawPausedNote(TCanvas& arena);
// Any note so, a line of text for each line of note.
void DrawArenaNote(TCanvas& arena, const std::string& note);
