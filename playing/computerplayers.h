#pragma once
// The seats the computer plays. Once per tick, before the tick, each of them
// looks at the arena (one look serves them all) and says what it holds,
// which its driver holds in an input collector as the computer's.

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
    // The computer players' part of a tick in the game: what each seat's
    // computer player holds (bit 1 << TControlSlot), nothing for a seat a
    // person plays and for every seat while no game runs. ahead: the ticks
    // between the game's state and the tick the actions are for
    // (TComputerPlayer::Play).
    std::array<std::uint8_t, FRAME_SEATS> Play(const TGameState& game, std::int32_t ahead = 0);
    TSeats Seats() const;

private:
    std::array<std::optional<TComputerPlayer>, 4> players;
    TSight sight;
};
