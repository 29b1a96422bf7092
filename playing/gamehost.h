#pragma once
// What a driver needs of whoever runs it (the game loop, a replay watched,
// the window's network play): the log, the end of a game told to the
// players, the input of its own sources, the pictures and where the sounds
// go. The main window provides it; tests and the simulator provide their
// own, so that a whole game runs without a window.

#include "audio/sound.h"

#include <string>

struct TGameEvent;
struct TGameState;

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Appends one line to the log.
    virtual void LogLine(const std::string& line) = 0;
    virtual void ClearLog() = 0;
    // The game has ended (its GAME_OVER event, read while the ended world
    // is still there): the host tells the players who won, and returns once
    // they have taken it in.
    virtual void GameOver(const TGameState& game, const TGameEvent& over) = 0;
    // Before each tick's frame is taken: the host's own sources press and let
    // go (a script, the gamepads).
    virtual void BeforeTick() {}
    // Every third tick: the pictures of the game.
    virtual void Draw() {}
    // Where the game's sounds go; none, for silence, by default.
    virtual TSoundSink* Sounds() { return nullptr; }
};
