#pragma once
// The seats the computer plays. Once per tick, before the tick, each of them
// looks at the arena (one look serves them all) and acts.

#include "playing/computerplayer.h"
#include "playing/sight.h"

#include <array>
#include <cstdint>
#include <optional>

using TSeats = std::array<std::optional<TBotLevel>, 4>;  // absent: a person plays

struct TGameState;

class TComputerPlayers {
public:
    // Who plays which seat from now on; a seat given back to a person is let
    // go of, and the game's played_by names who plays each. seed is the
    // game's seed (TWorldContext::seed), so that one seed plays one game.
    void Seat(TGameState& game, const TSeats& seats, std::uint64_t seed);
    // The computer players' part of a tick in the game; nothing while it
    // does not run.
    void Play(const TGameState& game);
    TSeats Seats() const;

private:
    std::array<std::optional<TComputerPlayer>, 4> players;
    TSight sight;
};
