#pragma once
// The weapons the players cycle through: four records, of which the first
// one to four are in play. A game takes its weapons from its setup; the
// built-in ones are the game's own, and "weapons.txt" is read by whoever
// makes the setup (formats/weaponsfile).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TWeapon {
public:
    std::string name;
    std::int32_t event_kind = 0;       // event left where the bullet ends: 1 explosion, 2 gravity well, 3 obstacle
    std::int32_t event_power = 0;      // strength of that event
    double velocity = 0.0;             // muzzle speed, pixels per second
    double recoil = 0.0;               // speed taken from the shooter, pixels per second
    double duration = 0.0;             // flight time, seconds
    std::int32_t bullet_color = 0;     // red + 256 * green + 65536 * blue
    double reload = 0.0;               // seconds until the next shot
};

// A game's weapons: the four records that the built-in weapons and the
// setup's weapons make (SetWeapons), of which the first in_play are cycled
// through. No record exists while no world does.
struct TWeaponTable {
    // Weapon changing takes the next index modulo in_play, and only four
    // records exist.
    static constexpr std::int32_t RECORDS = 4;

    std::vector<TWeapon> records;
    std::int32_t in_play = RECORDS;

    const TWeapon& InPlay(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }
    // The weapons in play, as a setup or a replay keeps them.
    std::vector<TWeapon> Played() const
    {
        return {records.begin(), records.begin() + std::min<std::ptrdiff_t>(in_play, std::ssize(records))};
    }
};

// What a weapon's value may be: the range that keeps the game playable.
// The largest event power is the one whose blast still keeps a tick within
// its 10 ms at the other values of the built-in gun (measured with the
// simulator's blast scenario); the other limits keep every speed and time
// a number the rules can work with.
struct TWeaponRange {
    const char* field;  // as messages and the README name it
    double low, high;
    const char* unit;   // "" or " seconds", " pixels per second"
};
inline constexpr TWeaponRange EVENT_KIND{"event kind", 1, 3, ""};
inline constexpr TWeaponRange EVENT_POWER{"event power", 0, 1500, ""};
inline constexpr TWeaponRange MUZZLE_SPEED{"muzzle speed", -10000, 10000, " pixels per second"};
inline constexpr TWeaponRange RECOIL{"recoil", -10000, 10000, " pixels per second"};
inline constexpr TWeaponRange FLIGHT_TIME{"flight time", 0, 10, " seconds"};
inline constexpr TWeaponRange COLOUR{"colour", 0, 16777215, ""};
inline constexpr TWeaponRange RELOAD_TIME{"reload time", 0, 60, " seconds"};

// The four records of the built-in weapons, all in play.
void InitBuiltInWeapons(TWeaponTable& table);
// The built-in weapons, then the table given (1 to 4 weapons, as a setup or
// a replay keeps it) over the first of them, which are in play; an empty
// table plays the built-in gun alone.
void SetWeapons(TWeaponTable& table, const std::vector<TWeapon>& weapons);
