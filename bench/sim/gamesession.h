#pragma once
// The program's globals as the main window sets them up before the first
// Start (bullet event stack, game clock at 42, the players' options read from
// the working directory), and cleared again at the end, so that runs made one
// after another in one process start alike.

class TGameSession {
public:
    TGameSession();
    ~TGameSession();
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;
};
