#pragma once
// The soak's host: it counts the log's lines and, when the game ends, keeps
// the message the window would show with what the world held at that moment,
// since the world is gone by the time the tick returns. The message returns
// at once, as if closed straight away.

#include "playing/gamehost.h"
#include "app/sim/frames.h"

#include <cstdint>
#include <optional>
#include <string>

struct TEndOfGame {
    std::string message;
    std::int32_t alive = 0;    // players still alive
    std::string survivor;      // the one living player's name, if one lives
    std::int32_t bullets = 0;  // bullets in flight
    std::int32_t waiting = 0;  // bullet events waiting
};

class TSoakHost : public TGameHost {
public:
    // The host of the game it draws.
    explicit TSoakHost(const TGameState& played) : game(played) {}

    void LogLine(const std::string& line) override;
    void ClearLog() override {}
    void GameOver(const TGameState& game, const TGameEvent& over) override;
    void Draw() override;

    // The last message, until the soak takes it.
    std::optional<TEndOfGame> ended;
    std::int64_t log_lines = 0;
    std::int64_t explosion_lines = 0;  // one per bullet event carried out
    TFrames* frames = nullptr;         // what the loop draws into, every third tick

private:
    const TGameState& game;
};
