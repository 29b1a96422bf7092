#include "combat/weapon.h"

#include "engine/canvas.h"
#include "files/textfile.h"

#include <string>

std::array<std::unique_ptr<TWeapon>, 129> WA;
std::int32_t WA_SIZE = 4;

namespace {

// Weapon changing takes the next index modulo the count, and only four
// records exist.
constexpr std::int32_t WEAPON_RECORDS = 4;

// Reads one weapon's eight lines in file order. Each value replaces the
// built-in one at once, so an error leaves the fields read so far in place.
void ReadWeapon(TTextFile& f, TWeapon& w, std::int32_t index)
{
    const auto incomplete = [&](const char* field) {
        return f.Error("weapon " + std::to_string(index + 1) + " of " + std::to_string(WA_SIZE) +
                       " is incomplete: the file ends before its " + field);
    };
    const auto number_line = [&](const char* field) {
        if (f.EofBeforeNumber())
            throw incomplete(field);
    };
    const auto int_line = [&](const char* field, std::int32_t& to) {
        number_line(field);
        to = f.ReadInt();
        f.SkipLine();
    };
    const auto real_line = [&](const char* field, double& to) {
        number_line(field);
        to = f.ReadReal();
        f.SkipLine();
    };

    if (f.Eof())
        throw incomplete("name");
    w.name = f.ReadLine();
    int_line("explosion id", w.explosion_id);
    int_line("explosion power", w.explosion_power);
    real_line("velocity", w.velocity);
    real_line("recoil", w.recoil);
    real_line("duration", w.duration);
    int_line("bullet color", w.bullet_color);
    real_line("reload", w.reload);
}

} // namespace

void InitBuiltInWeapons()
{
    WA_SIZE = WEAPON_RECORDS;
    const TWeapon built_in[WEAPON_RECORDS] = {
        {"Gun", 1, 5, 300.0, 10.0, 0.7, RGBToColor(255, 0, 0), 0.06},
        {"Rifle", 1, 30, 1000.0, 100.0, 1.0, RGBToColor(0, 255, 0), 1.0},
        {"Gravity gun", 2, 0, 40.0, 250.0, 2.0, RGBToColor(0, 0, 0), 2.0},
        {"Obstacle gun", 3, 40, 1000.0, 500.0, 0.2, RGBToColor(0, 0, 255), 2.0},
    };
    for (std::int32_t i = 0; i < WEAPON_RECORDS; ++i)
        WA[i] = std::make_unique<TWeapon>(built_in[i]);
}

void InitWeapons()
{
    InitBuiltInWeapons();
    TTextFile f("weapons.txt");
    ReadWeapons(f);
}

void ReadWeapons(TTextFile& f)
{
    const std::int32_t count = f.ReadInt();
    if (count < 1 || count > WEAPON_RECORDS)
        throw f.Error("the weapon count must be 1 to " + std::to_string(WEAPON_RECORDS));
    f.SkipLine();
    WA_SIZE = count;
    for (std::int32_t i = 0; i < WA_SIZE; ++i)
        ReadWeapon(f, *WA[i], i);
}

void FreeWeapons()
{
    for (auto& w : WA)
        w.reset();
}
