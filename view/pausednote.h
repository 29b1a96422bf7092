#pragma once
// The note over the arena of a paused game, naming the keys that resume it.

#include "core/canvas.h"
#include "playing/keyboard.h"

#include <string>

// What the arena shows while paused: "Paused: press P or Pause to resume".
std::string PausedMessage();

// That note, framed, in the middle of the arena. Its words are made again
// only when the keys they name change, so that a paused frame allocates
// nothing; whoever draws frame after frame keeps one.
class TPausedNote {
public:
    void Draw(TCanvas& arena);

private:
    TKeyBindings named{};
    std::string note;
};
// Any note so, a line of text for each line of note.
void DrawArenaNote(TCanvas& arena, const std::string& note);
