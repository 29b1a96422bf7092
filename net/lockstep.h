#pragma once
// Deterministic lockstep without the wire: the host's gathering of each
// seat's input per tick into whole frames, each machine's line of the
// host's frames in tick order, and the input delay. Packets may come late,
// twice or out of order; what leaves is every tick's one frame, in order,
// the same on every machine.

#include "game/inputframe.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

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

// The input delay for the longest measured round trip to the host: half
// of it in ticks, plus one, at most 15: how far ahead of the host's game a
// machine's input reaches it.
std::int32_t InputDelay(double round_trip_ms);
// How far a machine runs ahead of the ticks it has, besides the delay: the
// ticks its inputs and the host's frames are on the way, half its own
// round trip. Its input for a tick then leaves the delay's ticks before
// the host needs it.
std::int32_t LeadBeyondDelay(double round_trip_ms, std::int32_t delay);
