#pragma once
// Deterministic lockstep without the wire: the host's gathering of each
// seat's input per tick into whole frames, each machine's line of the
// host's frames in tick order, and the input delay. Packets may come late,
// twice or out of order; what leaves is every tick's one frame, in order,
// the same on every machine.

#include "game/inputframe.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>

// How far ahead of the next whole tick inputs are taken: a machine never
// runs further ahead than its input delay (at most 15 ticks) plus what the
// network holds back.
inline constexpr std::int32_t LOCKSTEP_WINDOW = 64;

// The host's side: a tick is whole once every seat in play has given its
// input for it; whole ticks leave in order.
class TTickGatherer {
public:
    // seats: the seats in play (bit s), each given by one machine.
    explicit TTickGatherer(std::uint8_t seats, std::int32_t first_tick = 0);

    // A seat's input for a tick. Not taken (false): a seat not in play, a
    // tick already gone or beyond the window. A seat's second input for a
    // tick changes nothing: the first stands, as the machines may resend.
    bool Add(std::int32_t tick, std::int32_t seat, const TPlayerInput& input);
    // The host's commands (pause, resume) for a tick not yet gone.
    bool Command(std::int32_t tick, std::uint8_t commands);
    // The next tick's frame once it is whole; nothing before.
    std::optional<TInputFrame> TakeWhole();

    std::int32_t NextTick() const { return next; }
    // The seats the next tick still waits for.
    std::uint8_t Missing() const;

private:
    struct TSlot {
        TInputFrame frame;
        std::uint8_t have = 0;
    };
    TSlot& At(std::int32_t tick) { return ring[static_cast<std::size_t>(tick % LOCKSTEP_WINDOW)]; }
    const TSlot& At(std::int32_t tick) const { return ring[static_cast<std::size_t>(tick % LOCKSTEP_WINDOW)]; }
    bool InWindow(std::int32_t tick) const { return tick >= next && tick < next + LOCKSTEP_WINDOW; }

    std::uint8_t seats;
    std::int32_t next;
    std::array<TSlot, LOCKSTEP_WINDOW> ring{};
};

// Every machine's side: the host's frames, in tick order; a frame that
// comes twice is taken once, one that comes early waits for those before.
class TFrameLine {
public:
    explicit TFrameLine(std::int32_t first_tick = 0) : next(first_tick), received(first_tick) {}

    // Frames for the ticks first, first + 1, ...; returns how many were new.
    std::int32_t Add(std::int32_t first, std::span<const TInputFrame> frames);
    // The next tick's frame, once it has come.
    std::optional<TInputFrame> Next();

    std::int32_t NextTick() const { return next; }
    // Every tick before this one has come.
    std::int32_t Received() const { return received; }

private:
    struct TSlot {
        TInputFrame frame;
        bool have = false;
    };
    std::int32_t next;
    std::int32_t received;
    std::array<TSlot, LOCKSTEP_WINDOW> ring{};
};

// Where the ticks a packet carries begin, for a stream of ticks sent every
// few ms to a side that says up to which tick it has them. A tick goes in
// a few packets in a row, so that a lost packet costs nothing; one the
// other side still lacks when it should have said it has it (a round trip
// and its variation after it was first sent) goes again, with all after
// it, until it is had.
class TResend {
public:
    // The packets in a row a tick goes in.
    static constexpr std::size_t COPIES = 5;

    // had: the other side has every tick before it; made: the ticks there
    // are to send; patience_ms: how long an answer may take.
    std::int32_t From(std::int32_t had, std::int32_t made, double now_ms, double patience_ms);

private:
    // When each tick was first sent: the ticks before `made` by then.
    std::deque<std::pair<std::int32_t, double>> sent;
    // The ticks made at each of the last COPIES packets.
    std::deque<std::int32_t> last_made;
};

// The most ticks a machine keeps as its cushion: enough for packets of
// the host's that come up to 80 ms late, all that more would do is hold
// the game back.
inline constexpr std::int32_t PLAYOUT_CUSHION = 8;

// How many of the ticks a machine has it plays now. Ticks are played at
// the game's pace, one each 10 ms, not as they arrive: the host's packets
// come in bunches as the network jitters, and what a bunch brings beyond
// the next tick is a cushion for the next late packet. Ticks beyond the
// cushion are played at once: they would only hold the game back.
class TPlayout {
public:
    explicit TPlayout(std::int32_t cushion = PLAYOUT_CUSHION) : cushion(cushion) {}
    // now_ms: a steady clock; ready: the ticks come and not yet played.
    std::int32_t Take(double now_ms, std::int32_t ready);

private:
    std::int32_t cushion;
    double due = 0;
    bool playing = false;
};

// The input delay for the longest measured round trip to the host: half
// of it in ticks, plus one, at most 15: how far ahead of the host's game a
// machine's input reaches it.
std::int32_t InputDelay(double round_trip_ms);
// The delay a game goes on with as the round trips change: a longer one
// at once, a shorter one once it is two ticks shorter, so that a round
// trip that wavers does not change it back and forth.
std::int32_t FollowedDelay(std::int32_t delay, double round_trip_ms);
// The delay of a machine that plays ahead of the host, for its round trip
// to the host and how much that varies: none over a line of a few
// milliseconds, a tick for every 60 ms or so, at most NET_MOST_OWN_DELAY,
// so that its goings back stay short and its own input is still felt at
// once.
std::int32_t OwnDelay(double round_trip_ms, double variation_ms);
// How many ticks past the host's last one a machine may play, so that going
// all the way back and playing forward again fits in the share of a frame
// left for it (RESIMULATE_BUDGET_MS: a frame at 60 Hz is 16.7 ms, and it
// draws too), given what a tick takes on this machine: at least one, at
// most most_ahead. A machine too slow for more waits for the host instead,
// as in lockstep, rather than missing frames.
inline constexpr double RESIMULATE_BUDGET_MS = 8.0;
std::int32_t AheadWithin(double tick_ms, std::int32_t most_ahead);
// How far a machine runs ahead of the ticks it has: its input for a tick
// leaves the delay's ticks before the host needs it, the host's frames take
// half its own round trip (answer_ms) to come back, and then wait in its
// cushion.
std::int32_t Lead(std::int32_t delay, double answer_ms);
