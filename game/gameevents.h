#pragma once
// What a tick reports to whoever drives the game: shots, bullets' ends,
// hits, deaths, the periodic obstacle and the end of the game. The tick only
// posts them; the driver plays the sounds, fills the log and shows the end
// of the game, after the tick.

#include <cstdint>
#include <vector>

enum class TGameEventKind : std::uint8_t {
    SHOT,          // player fired; what: the event its bullet will leave
    BULLET_ENDED,  // a bullet's event was carried out at (x, y); what: its kind, power: its power
    OBSTACLE_DUE,  // the periodic obstacle arrived at (x, y)
    HIT,           // player lost health
    DEATH,         // player died
    GAME_OVER,     // player won, or -1: the last ones fell together; match_won: it took the match
};

// What a bullet leaves where it ends (TBulletInfo's kind): the event kinds.
inline constexpr std::int32_t EVENT_EXPLOSION = 1;
inline constexpr std::int32_t EVENT_WELL = 2;
inline constexpr std::int32_t EVENT_OBSTACLE = 3;

struct TGameEvent {
    TGameEventKind kind = TGameEventKind::HIT;
    std::int32_t player = -1;
    double x = 0.0, y = 0.0;  // where in the arena
    std::int32_t what = 0;
    std::int32_t power = 0;
    bool match_won = false;

    bool operator==(const TGameEvent&) const = default;
};
