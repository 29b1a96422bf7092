// Any bytes as the contents of "weapons.txt": the reader either fills the
// table, finds nothing to read or throws TTextFileError, and in each case
// leaves exactly what a second, plain reading of the same bytes leaves; no
// value it keeps lies outside its range.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "game/weapon.h"
#include "formats/weaponsfile.h"
#include "formats/textfile.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace {

constexpr std::int32_t RECORDS = 4;

struct TTable {
    std::int32_t size = RECORDS;
    std::array<TWeapon, RECORDS> weapons;
};

bool Same(const TWeapon& a, const TWeapon& b)
{
    return a.name == b.name && a.event_kind == b.event_kind && a.event_power == b.event_power &&
           SameBits(a.velocity, b.velocity) && SameBits(a.recoil, b.recoil) && SameBits(a.duration, b.duration) &&
           a.bullet_color == b.bullet_color && SameBits(a.reload, b.reload);
}

// A value's range, and the end of the message about a value outside it.
struct TRange {
    double low, high;
    const char* shown;
};
constexpr TRange KIND{1, 3, "1 to 3"};
constexpr TRange POWER{0, 1500, "0 to 1500"};
constexpr TRange SPEED{-10000, 10000, "-10000 to 10000 pixels per second"};
constexpr TRange FLIGHT{0, 10, "0 to 10 seconds"};
constexpr TRange COLOUR{0, 16777215, "0 to 16777215"};
constexpr TRange RELOAD{0, 60, "0 to 60 seconds"};

bool Within(double x, const TRange& r)
{
    return x >= r.low && x <= r.high;
}

// What every weapon in the table must hold, read or built in.
bool Playable(const TWeapon& w)
{
    return Within(w.event_kind, KIND) && Within(w.event_power, POWER) && Within(w.velocity, SPEED) &&
           Within(w.recoil, SPEED) && Within(w.duration, FLIGHT) && Within(w.bullet_color, COLOUR) &&
           Within(w.reload, RELOAD);
}

// The count line, then eight lines per weapon; every value in its range
// replaces the previous one at once. A text of blanks and line ends only
// leaves the table as it was: false.
bool ModelRead(TModelReader& m, TTable& t)
{
    if (m.AtEndBeforeToken())
        return false;
    const std::int32_t count = m.Int();
    if (count < 1 || count > RECORDS)
        throw m.Stop("the weapon count must be 1 to 4");
    m.SkipLine();
    t.size = count;
    for (std::int32_t i = 0; i < count; ++i) {
        TWeapon& w = t.weapons[i];
        const std::string weapon = "weapon " + std::to_string(i + 1);
        const auto incomplete = [&](const char* field) {
            return m.Stop(weapon + " of " + std::to_string(count) + " is incomplete: the file ends before its " +
                          field);
        };
        const auto number = [&](const char* field, const TRange& range, auto& to) {
            if (m.AtEndBeforeToken())
                throw incomplete(field);
            std::remove_reference_t<decltype(to)> value;
            if constexpr (std::is_same_v<decltype(value), double>)
                value = m.Real();
            else
                value = m.Int();
            if (!Within(value, range))
                throw m.Stop(weapon + "'s " + field + " must be " + range.shown);
            to = value;
            m.SkipLine();
        };
        if (m.AtEnd())
            throw incomplete("name");
        w.name = m.Name();
        number("event kind", KIND, w.event_kind);
        number("event power", POWER, w.event_power);
        number("muzzle speed", SPEED, w.velocity);
        number("recoil", SPEED, w.recoil);
        number("flight time", FLIGHT, w.duration);
        number("colour", COLOUR, w.bullet_color);
        number("reload time", RELOAD, w.reload);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    TWeaponTable table;
    InitBuiltInWeapons(table);
    TTable built_in;
    for (std::int32_t i = 0; i < RECORDS; ++i)
        built_in.weapons[i] = table.records[i];

    TTable expected = built_in;
    std::optional<bool> model_read, read;  // absent: stopped by a mistake
    ReadBothWays(
        "weapons.txt", text, [&](TModelReader& m) { model_read = ModelRead(m, expected); },
        [&](TTextFile& f) { read = ReadWeapons(f, table); });
    FUZZ_CHECK(read == model_read);

    // The table's allowed state, whatever happened.
    FUZZ_CHECK(table.in_play >= 1 && table.in_play <= RECORDS);
    FUZZ_CHECK(table.records.size() == RECORDS);
    for (std::int32_t i = 0; i < RECORDS; ++i) {
        const TWeapon& w = table.records[i];
        FUZZ_CHECK(w.name.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(ModelIsUtf8(w.name));
        FUZZ_CHECK(Playable(w));
        if (i >= table.in_play)
            FUZZ_CHECK(Same(w, built_in.weapons[i]));
    }

    // The very outcome of the plain reading.
    FUZZ_CHECK(table.in_play == expected.size);
    for (std::int32_t i = 0; i < RECORDS; ++i)
        FUZZ_CHECK(Same(table.records[i], expected.weapons[i]));
    return 0;
}
