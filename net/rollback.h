#pragma once
// A machine's game ahead of the host's: it plays its own seats' input at
// the tick it was made for, guesses every other seat's (its last confirmed
// held actions go on, and no press is repeated), and when the host's frame
// of a tick it has played differs from the guess, goes back to its state
// before that tick and plays forward again to where it stood, with the
// frames confirmed since and fresh guesses for the rest. It never plays
// more than MOST_AHEAD ticks past the last one the host has confirmed.
//
// The host still orders the game: what a tick settles (its frame, events
// and state hash) is told once the tick has been played with the host's
// frame (TakeSettled), so that the record, the hashes and the game's end
// are the lockstep game's, byte for byte.

#include "game/gameevents.h"
#include "game/inputframe.h"
#include "game/snapshot.h"
#include "game/statehash.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class TTickStepper;
struct TGameSetup;

using TSeatInputs = std::array<TPlayerInput, FRAME_SEATS>;

// A tick played, or played again after going back.
struct TTickPlayed {
    std::int32_t tick = 0;
    bool again = false;  // the tick had been played before, with another guess
    std::vector<TGameEvent> events;
};

// A tick played with the host's frame, for the record.
struct TSettledTick {
    std::int32_t tick = 0;
    TInputFrame frame;
    std::vector<TGameEvent> events;
    std::uint64_t hash = 0;  // the state after it
    TStateParts parts{};
};

class TRollback {
public:
    static constexpr std::int32_t MOST_AHEAD = 20;

    // seats: this machine's (bit s), whose input it makes itself.
    TRollback(TTickStepper& stepper, std::uint8_t seats);

    // A new game, its first tick next.
    void Start(const TGameSetup& setup);

    // This machine's input for its next tick (OwnMade), its seats' part.
    void AddOwn(const TSeatInputs& input);
    // Ticks before tick were made whole without this machine (after it was
    // silent): they need no input of its own.
    void SkipOwnTo(std::int32_t tick);
    std::int32_t OwnMade() const { return own_first + static_cast<std::int32_t>(own.size()); }
    // The host's frame of tick Confirmed(); the host's frames come in order.
    void Confirm(const TInputFrame& frame);

    std::int32_t Confirmed() const { return confirmed_first + static_cast<std::int32_t>(confirmed.size()); }
    std::int32_t Played() const { return played; }
    // Whether the next tick may be played: it is confirmed, or this
    // machine's input for it is made, and it is less than MostAhead past
    // the last tick confirmed.
    bool CanPlay() const;
    // At most this many ticks past the last confirmed (1 to MOST_AHEAD;
    // MOST_AHEAD until told).
    void LimitAhead(std::int32_t ticks);
    std::int32_t MostAhead() const { return most_ahead; }

    // Goes back to the first tick played with a guess that the host's frame
    // proved wrong, if any, and plays on to where the game stood: the ticks
    // played again, in order (none: every guess held).
    std::vector<TTickPlayed> Mend();
    // Plays up to more new ticks, as CanPlay allows.
    std::vector<TTickPlayed> Play(std::int32_t more);
    // Both: what was played, in order.
    std::vector<TTickPlayed> Advance(std::int32_t more);
    // How far the last going back went (0: none yet), and the most so far.
    std::int32_t LastRollback() const { return last_rollback; }
    std::int32_t MostRollback() const { return most_rollback; }

    // The ticks played with the host's frame since the last call, in order.
    std::vector<TSettledTick> TakeSettled();

    // The frame the next tick would be played with: the host's, or the
    // guess.
    TInputFrame FrameFor(std::int32_t tick) const;

private:
    struct TKept {
        TSnapshot before;  // the state the tick started from
        TInputFrame frame;  // what it was played with
        std::vector<TGameEvent> events;
        std::uint64_t hash = 0;
        TStateParts parts{};
    };

    // Plays tick played with its frame, keeping the state before it.
    TTickPlayed PlayNext(bool again);
    const TInputFrame* ConfirmedFrame(std::int32_t tick) const;
    TKept& KeptAt(std::int32_t tick) { return kept[static_cast<std::size_t>(tick - kept_first)]; }

    TTickStepper& stepper;
    std::uint8_t seats;
    std::int32_t played = 0;
    std::int32_t verified = 0;  // every tick before it was played with the host's frame
    std::int32_t settled = 0;   // every tick before it is told settled
    // This machine's inputs from tick own_first on.
    std::deque<TSeatInputs> own;
    std::int32_t own_first = 0;
    // The host's frames from tick confirmed_first on.
    std::deque<TInputFrame> confirmed;
    std::int32_t confirmed_first = 0;
    // The ticks played and not yet settled, from kept_first on; their
    // rooms are reused.
    std::deque<TKept> kept;
    std::int32_t kept_first = 0;
    std::vector<TKept> spare;
    std::int32_t last_rollback = 0;
    std::int32_t most_rollback = 0;
    std::int32_t most_ahead = MOST_AHEAD;
};
