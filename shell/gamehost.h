#pragma once
// What a driver of the game gives the game loop (TGameLoop): the log, the
// message window, the input of its own sources, the pictures and where the
// sounds go. The main
// window provides it; tests and the simulator provide their own, so that a
// whole game runs without a window.

#include "audio/sound.h"
#include "shell/endmessage.h"

#include <string>

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Appends one line to the log.
    virtual void LogLine(const std::string& line) = 0;
    virtual void ClearLog() = 0;
    // Shows the message and returns once the user has closed it. Line breaks
    // are carriage returns.
    virtual void ShowMessage(const std::string& str) = 0;
    // Before each tick's frame is taken: the host's own sources press and let
    // go (a script, the gamepads).
    virtual void BeforeTick() {}
    // Every third tick: the pictures of the game.
    virtual void Draw() {}
    // The README the end of a game points to.
    virtual std::string Readme() const { return INSTALLED_README; }
    // Where the game's sounds go; none, for silence, by default.
    virtual TSoundSink* Sounds() { return nullptr; }
};
