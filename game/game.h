#pragma once
// game/: the rules of a game, without Qt: the world, its events, the tick,
// the match, the input frame and the one object that owns a game. Every
// driver (the window, the simulator, the soak, the tests) starts, steps and
// stops a game through TGame; nothing but Step changes a running game.
//
// A TGame owns its state (TGameState): the clock, the random stream, the
// store of positions and velocities, the weapons, the bullets' pending
// events, the world with its groups and players, the flags, who plays each
// seat, the match and the tick's events; the world's functions are handed
// it. Two games in one process share nothing of it and may step on threads
// of their own; how their sweeps run is in the state too (the context's
// TSweepSettings), and whoever gives its game a pool of threads owns the
// pool. A game is made by whoever runs it and handed to its drivers: the
// main window holds one for its lifetime (and one for a replay it watches),
// the simulator one per run and every test fixture one per test.

#include "game/gameevents.h"
#include "game/gamesetup.h"
#include "game/inputframe.h"
#include "game/statehash.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSnapshot;
struct TGameState;

enum class TGamePhase { IDLE, RUNNING, PAUSED, OVER };
// Where the game stands: no world, one running or paused, or one whose
// game is over (its world kept until Stop).
TGamePhase PhaseOf(const TGameState& game);

class TGame {
public:
    // A fresh game: an empty event stack, the clock at 42, no world and no
    // game running, its sweeps on its own thread. The random source starts
    // from seed, or from the system's random source without one.
    explicit TGame(std::optional<std::uint64_t> seed = std::nullopt);
    // A world still there goes without a trace (its bullets post nothing),
    // the pending events are freed without being carried out.
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // A new game from its setup (StartGame): its seed, clock, players,
    // weapons and waiting events. A game reads no file: whoever drives it
    // makes the setup (a replay's, the host's, the options and weapons of
    // the machine it is played at).
    void Start(const TGameSetup& setup);
    // Tears the game down (StopGame).
    void Stop();
    // Tears the game down without a trace: its bullets post nothing (a
    // replay watched, a network game given up).
    void Drop();
    // One tick from one frame (GameTick); returns what happened.
    const std::vector<TGameEvent>& Step(const TInputFrame& frame);
    // The whole game between two ticks, saved and brought back
    // (game/snapshot): after Restore the same frames play the same game as
    // from where it was saved.
    void Save(TSnapshot& into) const;
    void Restore(const TSnapshot& from);

    TGamePhase Phase() const;
    // The hash of the whole state (game/statehash), and its parts.
    std::uint64_t Hash() const;
    TStateParts HashParts() const;
    // Everything the game now is, for its drivers to read (and for tests
    // to arrange).
    TGameState& State() { return *state; }
    const TGameState& State() const { return *state; }
    // The seed the current (or last) game started from.
    std::uint64_t Seed() const { return seed; }
    // What the current (or last) game started from (CurrentSetup).
    TGameSetup Setup() const;

private:
    // The whole state of the game, at a place of its own that the world's
    // particles can link to.
    std::unique_ptr<TGameState> state;
    std::uint64_t seed = 0;
};
