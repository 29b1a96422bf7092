/*
 * Fills the weapon table from the built-in weapons and then lays the text file over it.
 * InitWeapons decides between a note, an error and a normal start, ReadWeapons reads the count,
 * and ReadWeapon takes one record at a time from the same reader. Values go straight into the
 * table, so the built-in weapons must be there first: they fill whatever the file does not reach.
 */
#include "formats/weaponsfile.h"

#include "formats/textfile.h"
#include "game/weapon.h"

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

constexpr std::int32_t WEAPON_RECORDS = TWeaponTable::RECORDS;

// A limit as the player would write it: 16777215, 0.5, -10000.
std::string Number(double x)
{
    char text[32];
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
    // Reads one value into a field, choosing the real or whole-number reader by the field's type.
    // The end is tested first because a read there would give 0, which could pass as a value. The
    // range is checked before SkipLine, so the error names the value's own line.
    const auto line = [&](const TWeaponRange& range, auto& to) {
        if (f.EofBeforeNumber())
            throw incomplete(range.field);
        using T = std::remove_reference_t<decltype(to)>;
        T value;
        if constexpr (std::is_same_v<T, double>)
            value = f.ReadReal();
        else
            value = f.ReadInt();
        if (value < range.low || value > range.high)
            throw f.Error(weapon + "'s " + range.field + " must be " + Number(range.low) + " to " +
                          Number(range.high) + range.unit);
        to = value;
        f.SkipLine();
    };

    if (f.Eof())
        throw incomplete("name");
    // A name takes its line as it stands, without skipping blank lines as numbers do. An empty
    // line here is an empty name, and the following line is then read as the event kind.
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

std::string InitWeapons(TWeaponTable& table)
{
    InitBuiltInWeapons(table);
    const std::string built_in = ": the game plays with its built-in weapons (Gun, Rifle, Gravity gun and Obstacle gun).";
    std::error_code ec;
    // Only a file known to be missing gives the note. If the check itself fails, ec is set and
    // opening the file below reports the reason.
    if (!std::filesystem::exists(WEAPONS_FILE, ec) && !ec)
        return std::string(WEAPONS_FILE) + " was not found" + built_in;
    try {
        TTextFile f(WEAPONS_FILE);
        if (!ReadWeapons(f, table))
            return std::string(WEAPONS_FILE) + " is empty" + built_in;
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
    // Set before the records are read, so a later error leaves the file's count in play. The check
    // above also keeps i within the records.
    table.in_play = count;
    for (std::int32_t i = 0; i < count; ++i)
        ReadWeapon(f, table.records[static_cast<std::size_t>(i)], i, count);
    return true;
}

