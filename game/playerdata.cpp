/*
 * Builds the four seats' default options from one fixed table.
 */
#include "game/playerdata.h"

TPlayerData DefaultPlayerData(std::int32_t player)
{
    // Colours pack as 3955395 = 195 + 256 * 90 + 65536 * 60.
    const TPlayerData shipped[4] = {
        {"Ruby", 500, 5, 3955395},
        {"Jade", 500, 5, 9876480},
        {"Cobalt", 500, 5, 15755610},
        {"Amber", 500, 5, 46305},
    };
    // Precondition: player is 0 to 3.
    return shipped[player];
}

TPlayerOptions DefaultPlayerOptions()
{
    TPlayerOptions options;
    for (std::int32_t i = 0; i < 4; ++i)
        options[static_cast<std::size_t>(i)] = DefaultPlayerData(i);
    return options;
}
