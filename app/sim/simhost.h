#pragma once
// The host of a game without a window: the log is only counted, and the
// winner message returns at once, as if closed straight away. The run
// hangs its script and its frames on it.

#include "playing/gamehost.h"

#include <cstdint>
#include <functional>

class TSimHost : public TGameHost {
public:
    void LogLine(const std::string&) override { ++log_lines; }
    void ClearLog() override {}
    void GameOver(const TGameState&, const TGameEvent&) override { ++popups; }
    void BeforeTick() override
    {
        if (before_tick)
            before_tick();
    }
    void Draw() override
    {
        if (draw)
            draw();
    }

    TSoundSink* Sounds() override { return sounds; }

    std::int64_t log_lines = 0;
    std::int64_t popups = 0;
    std::function<void()> before_tick;
    std::function<void()> draw;
    TSoundSink* sounds = nullptr;  // silence without one
};
