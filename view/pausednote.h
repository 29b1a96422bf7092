#pragma once
// The note over the arena of a paused game, naming the keys that resume it.

#include "core/canvas.h"

#include <string>

// What the arena shows while paused, for the pause keys named ("P or
// Pause", "" when the players use both): "Paused: press P or Pause to
// resume".
std::string PausedMessage(const std::string& pause_keys);

// That note, framed, in the middle of the arena. Its words are made again
// only when the keys they name change, so that a paused frame allocates
// nothing; whoever draws frame after frame keeps one.
class TPausedNote {
public:
    void Draw(TCanvas& arena, const std::string& pause_keys);

private:
    std::string named;
    std::string note;
};
// Any note so, a line of text for each line of note.
void DrawArenaNote(TCanvas& arena, const std::string& note);
