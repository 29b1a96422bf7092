/*
 * Fills a game's weapon table: the four built-in weapons first, then a setup's weapons over the
 * leading records, so that four records exist however few are in play.
 */
#include "game/weapon.h"

#include "core/canvas.h"

#include <algorithm>
#include <string>


namespace {
constexpr std::int32_t WEAPON_RECORDS = TWeaponTable::RECORDS;
} // namespace

void InitBuiltInWeapons(TWeaponTable& table)
{
    table.in_play = WEAPON_RECORDS;
    const TWeapon built_in[WEAPON_RECORDS] = {
        {"Gun", 1, 5, 300.0, 10.0, 0.7, RGBToColor(255, 0, 0), 0.06},
        {"Rifle", 1, 30, 1000.0, 100.0, 1.0, RGBToColor(0, 255, 0), 1.0},
        {"Gravity gun", 2, 0, 40.0, 250.0, 2.0, RGBToColor(0, 0, 0), 2.0},
        {"Obstacle gun", 3, 40, 1000.0, 500.0, 0.2, RGBToColor(0, 0, 255), 2.0},
    };
    table.records.assign(std::begin(built_in), std::end(built_in));
}

void SetWeapons(TWeaponTable& table, const std::vector<TWeapon>& weapons)
{
    InitBuiltInWeapons(table);
    table.in_play = std::clamp(static_cast<std::int32_t>(weapons.size()), 1, WEAPON_RECORDS);
    // For an empty table in_play is still 1, so the second bound keeps weapons[0] from being read
    // and the built-in gun stays. Of six weapons only the first four are copied.
    for (std::int32_t i = 0; i < table.in_play && i < static_cast<std::int32_t>(weapons.size()); ++i)
        table.records[static_cast<std::size_t>(i)] = weapons[static_cast<std::size_t>(i)];
}
