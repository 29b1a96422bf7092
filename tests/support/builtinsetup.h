#pragma once
// What a test's game starts from when no file is read: the seed given, the
// clock at 42, the built-in weapons and the shipped players.

#include "game/gamesetup.h"
#include "game/playerdata.h"
#include "game/weapon.h"

#include <cstdint>

inline TGameSetup BuiltInSetup(std::uint64_t seed)
{
    TGameSetup setup;
    setup.seed = seed;
    setup.start_clock = 42;
    TWeaponTable weapons;
    InitBuiltInWeapons(weapons);
    setup.weapons = weapons.Played();
    setup.players = DefaultPlayerOptions();
    return setup;
}
