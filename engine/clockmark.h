#pragma once
// The game clock and the stop-watch that reads it.
//
// GAME_TIME counts game milliseconds. Only the main window's clock timer
// advances it, and only while a game runs, so everything timed in the game
// (rule steps, periodic conditions, reloads, obstacle countdown) stands still
// whenever the clock does.

#include <cstdint>

extern std::int32_t GAME_TIME;

class TMyTime {
public:
    TMyTime() { ResetTime(); }

    void ResetTime() { last_changed = GAME_TIME; }
    // Game milliseconds since the mark.
    std::int32_t DiffTimeMs() const { return GAME_TIME - last_changed; }
    // Game seconds since the mark.
    double DiffTime() const { return DiffTimeMs() / 1000.0; }
    // Milliseconds since the previous call, restarting the measurement.
    std::int32_t UpdateTimeMs()
    {
        const std::int32_t diff = DiffTimeMs();
        ResetTime();
        return diff;
    }
    // The same in seconds.
    double UpdateTime() { return UpdateTimeMs() / 1000.0; }
    // Moves the mark forward by x milliseconds.
    void AddTimeMs(std::int32_t x) { last_changed += x; }

    std::int32_t LastChanged() const { return last_changed; }
    // Puts the mark at a game time (a saved game's clock).
    void MarkAt(std::int32_t game_ms) { last_changed = game_ms; }

private:
    std::int32_t last_changed;
};
