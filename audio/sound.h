#pragma once
// audio/: the game's sound effects, made by the program itself. The game
// only reports what happened, and where, as the tick's events; its driver
// posts their sounds to a sound sink (TGameHost::Sounds), and the mixer (a
// sink) plays them on the audio device's own thread. Posting never waits and
// never changes the game: without a sink, or without an audio device, the
// game plays the same, in silence.

#include "game/world.h"

#include <cstdint>

enum class TSoundKind : std::uint8_t {
    SHOT_EXPLOSION,    // a shot of a weapon whose bullet ends in an explosion
    SHOT_WELL,         // ... in a gravity well
    SHOT_OBSTACLE,     // ... in an obstacle
    EXPLOSION,         // an explosion; louder and deeper with its power
    WELL,              // a gravity well appears
    OBSTACLE,          // an obstacle appears (the periodic one or the gun's)
    HIT,               // a player is hit
    DEATH,             // a player dies
    WINNER,            // a game is won
};

struct TSoundEvent {
    TSoundKind kind = TSoundKind::HIT;
    double x = ARENA_WIDTH / 2.0;  // where in the arena, 0 to ARENA_WIDTH across: the pan
    std::int32_t power = 0;      // an explosion's event power
    // What the sound stands for, so that it can be cut again (0: nothing):
    // a machine that plays a tick again after a wrong guess takes back a
    // sound whose event no longer happens.
    std::uint64_t key = 0;
};

// Where the game's sounds go.
class TSoundSink {
public:
    virtual ~TSoundSink() = default;
    // Called on the game's thread; must return at once.
    virtual void Post(const TSoundEvent& event) = 0;
    // The sound posted with key (not 0) fades out at once, if it plays.
    virtual void Cut(std::uint64_t key) = 0;
};

