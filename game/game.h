#pragma once
// game/: the rules of a game, without Qt: the world, its events, the tick,
// the match, the input frame and the one object that owns a game. Every
// driver (the window, the simulator, the soak, the tests) starts, steps and
// stops a game through TGame; nothing but Step changes a running game.
//
// A TGame owns its context: the clock, the random stream and the store of
// positions and velocities, to which its world's particles link. The rest
// of its state is still kept in globals: the flags
// END_GAME and PAUSED, the world PS with its groups and PLAYERS,
// PLAYER_DEAD, who plays each seat (PLAYED_BY), the weapon table, the
// pending bullet events BIS, the option records OPT_PLAYER and the match's
// scores. TGame is the one place that sets them up and clears them again.
// The main window holds one for the program's lifetime, the simulator one
// per run and every test fixture one per test, so that runs made one after
// another in one process start alike. Only one exists at a time.

#include "game/gameevents.h"
#include "game/gamesetup.h"
#include "game/inputframe.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSnapshot;
struct TWorldContext;

enum class TGameState { IDLE, RUNNING, PAUSED, OVER };

class TGame {
public:
    // The state of a program that has just started: an empty event stack,
    // the clock at 42, no world and no game running, four empty option
    // records (LoadGameData fills them). The random source starts from
    // seed, or from the system's random source without one.
    explicit TGame(std::optional<std::uint64_t> seed = std::nullopt);
    // A world still there goes without a trace (its bullets post nothing and
    // the options file is not written: Stop first for that), the pending
    // events are freed without being carried out, and every global is as
    // before.
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // A new game from its own seed (StartGame); returns its note.
    std::string Start(std::uint64_t game_seed);
    // A new game from a setup of its own (a replay's): its seed, clock,
    // players and weapons; no file is read.
    std::string Start(const TGameSetup& setup);
    // Tears the game down and writes the options (StopGame).
    void Stop();
    // Tears the game down without a trace: its bullets post nothing and no
    // file is written (a replay watched, a network game given up).
    void Drop();
    // One tick from one frame (GameTick); returns what happened.
    const std::vector<TGameEvent>& Step(const TInputFrame& frame);
    // The whole game between two ticks, saved and brought back
    // (game/snapshot): after Restore the same frames play the same game as
    // from where it was saved.
    void Save(TSnapshot& into) const;
    void Restore(const TSnapshot& from);

    TGameState State() const;
    // The seed the current (or last) game started from.
    std::uint64_t Seed() const { return seed; }
    // What the current (or last) game started from (CurrentSetup).
    TGameSetup Setup() const;

private:
    static void Clear();

    // The game's clock, random stream and store, which the world's
    // particles link to; the destructor frees the world before it.
    std::unique_ptr<TWorldContext> context;
    std::uint64_t seed = 0;
};
