#pragma once
// What the game needs from the window it runs in: the log and the message
// window. The main window provides it; tests and the simulator provide their
// own, so that a whole game runs without a window.

#include <string>

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Appends one line to the log.
    virtual void LogLine(const std::string& line) = 0;
    virtual void ClearLog() = 0;
    // Shows the message and returns once the user has closed it. Line breaks
    // are carriage returns.
    virtual void EasyPopup(const std::string& str) = 0;
};
