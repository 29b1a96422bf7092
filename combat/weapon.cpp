/*
 * Fills a world's weapon table: four built-in records first, then values read from a text file or
 * copied from a given list over them. InitWeapons and SetWeapons both start from the built-in set,
 * so no record is ever left blank. ReadWeapons overwrites the records in place and relies on the
 * table already holding four of them.
 */
#include "combat/weapon.h"

#include "engine/canvas.h"
#include "files/textfile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

const std::string WEAPONS_FILE = "weapons.txt";

constexpr std::int32_t WEAPON_RECORDS = TWeaponTable::RECORDS;

// A limit as the player would write it: 16777215, 0.5, -10000.
std::string Number(double x)
{
    char text[32];
    // to_chars writes no terminating zero, so the string ends at result.ptr. It picks the shortest
    // form and prefers plain digits on a tie: 10000 rather than 1e+04.
    const auto result = std::to_chars(text, text + sizeof text, x);
    return std::string(text, result.ptr);
}

// Reads one weapon's eight lines in file order. Each value replaces the
// built-in one at once, so an error leaves the fields read so far in place.
void ReadWeapon(TTextFile& f, TWeapon& w, std::int32_t index, std::int32_t count)
{
    const std::string weapon = "weapon " + std::to_string(index + 1);
    const auto incomplete = [&](const char* field) {
        return f.Error(weapon + " of " + std::to_string(count) + " is incomplete: the file ends before its " + field);
    };
    const auto line = [&](const TWeaponRange& range, auto& to) {
        if (f.EofBeforeNumber())
            throw incomplete(range.field);
        using T = std::remove_reference_t<decltype(to)>;
        // The value waits here until its range is checked, so a bad one never reaches the weapon.
        // Its type follows the field, which decides between ReadReal and ReadInt.
        T value;
        if constexpr (std::is_same_v<T, double>)
            value = f.ReadReal();
        else
            value = f.ReadInt();
        if (value < range.low || value > range.high)
            throw f.Error(weapon + "'s " + range.field + " must be " + Number(range.low) + " to " +
                          Number(range.high) + range.unit);
        to = value;
        // Leaves the number's line; after the reload time, the next read is the following weapon's
        // name.
        f.SkipLine();
    };

    if (f.Eof())
        throw incomplete("name");
    w.name = f.ReadLine();
    line(EVENT_KIND, w.event_kind);
    line(EVENT_POWER, w.event_power);
    line(MUZZLE_SPEED, w.velocity);
    line(RECOIL, w.recoil);
    line(FLIGHT_TIME, w.duration);
    line(COLOUR, w.bullet_color);
    line(RELOAD_TIME, w.reload);
}

} // namespace

void InitBuiltInWeapons(TWeaponTable& table)
{
    table.in_play = WEAPON_RECORDS;
    // Values follow the order of TWeapon's fields. The Gun's 0.06 s reload is 6 ticks of 10 ms.
    const TWeapon built_in[WEAPON_RECORDS] = {
        {"Gun", 1, 5, 300.0, 10.0, 0.7, RGBToColor(255, 0, 0), 0.06},
        {"Rifle", 1, 30, 1000.0, 100.0, 1.0, RGBToColor(0, 255, 0), 1.0},
        {"Gravity gun", 2, 0, 40.0, 250.0, 2.0, RGBToColor(0, 0, 0), 2.0},
        {"Obstacle gun", 3, 40, 1000.0, 500.0, 0.2, RGBToColor(0, 0, 255), 2.0},
    };
    table.records.assign(std::begin(built_in), std::end(built_in));
}

std::string InitWeapons(TWeaponTable& table)
{
    InitBuiltInWeapons(table);
    const std::string built_in = ": the game plays with its built-in weapons (Gun, Rifle, Gravity gun and Obstacle gun).";
    std::error_code ec;
    // A failed check also returns false but sets ec; it goes on to the open instead of being
    // reported as a missing file.
    if (!std::filesystem::exists(WEAPONS_FILE, ec) && !ec)
        return WEAPONS_FILE + " was not found" + built_in;
    try {
        TTextFile f(WEAPONS_FILE);
        if (!ReadWeapons(f, table))
            return WEAPONS_FILE + " is empty" + built_in;
    } catch (const TTextFileError& e) {
        // The way back to a game that plays, whatever the mistake.
        throw TTextFileError(std::string(e.what()) + ". Fix the file, or delete it to play with the built-in weapons.");
    }
    return {};
}

bool ReadWeapons(TTextFile& f, TWeaponTable& table)
{
    if (f.EofBeforeNumber())
        return false;
    const std::int32_t count = f.ReadInt();
    if (count < 1 || count > WEAPON_RECORDS)
        throw f.Error("the weapon count must be 1 to " + std::to_string(WEAPON_RECORDS));
    f.SkipLine();
    // Set before the records are read: with a count of 3 and an error in weapon 2, three weapons
    // are in play and the third is still built-in.
    table.in_play = count;
    for (std::int32_t i = 0; i < count; ++i)
        ReadWeapon(f, table.records[static_cast<std::size_t>(i)], i, count);
    return true;
}

void SetWeapons(TWeaponTable& table, const std::vector<TWeapon>& weapons)
{
    InitBuiltInWeapons(table);
    // An empty list gives 1, and the loop's second test then copies nothing, leaving the built-in
    // Gun alone in play. Six weapons give 4, and the last two are ignored.
    table.in_play = std::clamp(static_cast<std::int32_t>(weapons.size()), 1, WEAPON_RECORDS);
    for (std::int32_t i = 0; i < table.in_play && i < static_cast<std::int32_t>(weapons.size()); ++i)
        table.records[static_cast<std::size_t>(i)] = weapons[static_cast<std::size_t>(i)];
}
