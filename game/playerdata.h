#pragma once
// A player's personal options, as a game's setup and "options.txt" keep
// them: name, acceleration, turning rate and colour.

#include <array>
#include <cstdint>
#include <string>

struct TPlayerData {
    std::string name;
    std::int32_t acceleration = 0;  // pixels per second per second ("Speed up")
    std::int32_t turn_rate = 0;     // radians per second ("Handling")
    std::int32_t color = 0;         // red + 256 * green + 65536 * blue
};

// The four players' options, player i at i.
using TPlayerOptions = std::array<TPlayerData, 4>;

// Player i as the game ships it (the records of data/options.txt).
TPlayerData DefaultPlayerData(std::int32_t player);
// All four as shipped.
TPlayerOptions DefaultPlayerOptions();
