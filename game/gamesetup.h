#pragma once
// Everything a game starts from besides its input frames: its seed, the
// clock at its start, the weapon table, the four players' options and the
// events the last game's bullets left waiting. A
// game started from the same setup and fed the same frames is the same game,
// which is what a replay stores and what every peer of a network game
// agrees on before the first tick.

#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "game/playerdata.h"

#include <array>
#include <cstdint>
#include <vector>

struct TGameSetup {
    std::uint64_t seed = 0;
    // The game's clock at the start: the clock runs on from game to game.
    std::int32_t start_clock = 0;
    // The weapons in play, in the order change weapon cycles (1 to 4).
    std::vector<TWeapon> weapons;
    std::array<TPlayerData, 4> players;
    // The events that the last game's bullets left as it was torn down,
    // oldest first: the first tick carries them out in the new world.
    std::vector<TBulletInfo> pending_events;
};
