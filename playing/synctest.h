#pragma once
// A game played as a machine that guessed wrong at every tick would play
// it: after each tick the game goes back to its state before the tick
// depth ticks back and plays those ticks again with the same frames, and
// every tick played again must end as it did the first time: the same
// state hash, part by part, the same events and, after the last of them,
// the same saved state, byte for byte. A saved state that misses something
// a tick reads, or a tick that reads what a game does not keep, is found at
// the first tick where it matters (Failure). A game changed between two
// ticks (stopped, or changed by hand, as the soak and the crowd do) is
// seen as such, and no rollback reaches back past the change.

#include "game/gameevents.h"
#include "game/inputframe.h"
#include "game/snapshot.h"
#include "game/statehash.h"
#include "playing/tickstepper.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class TGame;

// Where the ticks played again first differed from the first time.
struct TSyncFailure {
    std::int32_t tick = 0;  // counted from 1 since the game's start
    std::string what;       // "the state hash's part players", "the tick's events", "the saved state"
};

class TSyncTest final : public TTickStepper {
public:
    // Rolls back depth (1 or more) ticks at every tick of game.
    TSyncTest(TGame& game, std::int32_t depth);

    void Start(const TGameSetup& setup) override;
    // Plays the tick, then rolls back and plays the last depth ticks again;
    // what the tick did the first time.
    const std::vector<TGameEvent>& Step(const TInputFrame& frame) override;
    std::uint64_t Hash() const override;
    TStateParts HashParts() const override;
    void Save(TSnapshot& into) const override;
    void Restore(const TSnapshot& from) override;

    const std::optional<TSyncFailure>& Failure() const { return failure; }
    // The ticks played again so far, and how far each rollback goes.
    std::int64_t Replayed() const { return replayed; }
    std::int32_t Depth() const { return depth; }

private:
    struct TKept {
        TSnapshot before;  // the state the tick started from
        TInputFrame frame;
        TStateParts after{};
        std::vector<TGameEvent> events;
    };

    void RollBack();
    void Differs(std::int32_t at, std::string what);

    TGame& game;
    std::int32_t depth;
    std::int32_t tick = 0;
    std::deque<TKept> kept;  // the last depth ticks, the oldest first
    std::vector<TGameEvent> events;
    TSnapshot straight, again;  // the state after the tick, the first time and played again
    std::optional<TSyncFailure> failure;
    std::int64_t replayed = 0;
};
