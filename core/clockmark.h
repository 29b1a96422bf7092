#pragma once
// A mark on a game's clock and the game time since it.
//
// The clock is the game's (TWorldContext::clock): it counts game
// milliseconds and only a running game's tick advances it, so everything
// timed in the game (rule steps, periodic conditions, reloads, the obstacle
// countdown) stands still whenever the game does. A mark does not hold the
// clock; whoever asks passes the time it reads now.

#include <cstdint>

class TClockMark {
public:
    explicit TClockMark(std::int32_t now) : mark(now) {}

    void Reset(std::int32_t now) { mark = now; }
    // Game milliseconds since the mark.
    std::int32_t SinceMs(std::int32_t now) const { return now - mark; }
    // Milliseconds since the mark, which moves to now.
    std::int32_t LapMs(std::int32_t now)
    {
        const std::int32_t diff = SinceMs(now);
        mark = now;
        return diff;
    }
    // Moves the mark forward by ms milliseconds.
    void Advance(std::int32_t ms) { mark += ms; }

    std::int32_t Mark() const { return mark; }
    // Puts the mark at a game time (a saved game's clock).
    void MarkAt(std::int32_t game_ms) { mark = game_ms; }

private:
    std::int32_t mark;
};
