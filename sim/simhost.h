#pragma once
// The host of a game without a window: the log is only counted, and the
// winner message returns at once, as if closed straight away.

#include "shell/gamehost.h"

#include <cstdint>

class TSimHost : public TGameHost {
public:
    void LogLine(const std::string&) override { ++log_lines; }
    void ClearLog() override {}
    void EasyPopup(const std::string&) override { ++popups; }

    std::int64_t log_lines = 0;
    std::int64_t popups = 0;
};
