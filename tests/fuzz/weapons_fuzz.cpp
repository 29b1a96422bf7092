// Any bytes as the contents of "weapons.txt": the reader either fills the
// table or throws TTextFileError, and in both cases leaves exactly what a
// second, plain reading of the same bytes leaves.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "combat/weapon.h"
#include "files/textfile.h"

#include <array>
#include <cmath>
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
    return a.name == b.name && a.explosion_id == b.explosion_id && a.explosion_power == b.explosion_power &&
           SameBits(a.velocity, b.velocity) && SameBits(a.recoil, b.recoil) && SameBits(a.duration, b.duration) &&
           a.bullet_color == b.bullet_color && SameBits(a.reload, b.reload);
}

// The count line, then eight lines per weapon; every value replaces the
// previous one at once.
void ModelRead(TModelReader& m, TTable& t)
{
    const std::int32_t count = m.Int();
    if (count < 1 || count > RECORDS)
        throw m.Stop("the weapon count must be 1 to 4");
    m.SkipLine();
    t.size = count;
    for (std::int32_t i = 0; i < count; ++i) {
        TWeapon& w = t.weapons[i];
        const auto incomplete = [&](const char* field) {
            return m.Stop("weapon " + std::to_string(i + 1) + " of " + std::to_string(count) +
                          " is incomplete: the file ends before its " + field);
        };
        const auto number = [&](const char* field, auto& to) {
            if (m.AtEndBeforeToken())
                throw incomplete(field);
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(to)>, double>)
                to = m.Real();
            else
                to = m.Int();
            m.SkipLine();
        };
        if (m.AtEnd())
            throw incomplete("name");
        w.name = m.Name();
        number("explosion id", w.explosion_id);
        number("explosion power", w.explosion_power);
        number("velocity", w.velocity);
        number("recoil", w.recoil);
        number("duration", w.duration);
        number("bullet color", w.bullet_color);
        number("reload", w.reload);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    InitBuiltInWeapons();
    TTable built_in;
    for (std::int32_t i = 0; i < RECORDS; ++i)
        built_in.weapons[i] = *WA[i];

    TTable expected = built_in;
    ReadBothWays("weapons.txt", text, [&](TModelReader& m) { ModelRead(m, expected); }, ReadWeapons);

    // The table's allowed state, whatever happened.
    FUZZ_CHECK(WA_SIZE >= 1 && WA_SIZE <= RECORDS);
    for (std::size_t i = 0; i < WA.size(); ++i)
        FUZZ_CHECK((WA[i] != nullptr) == (i < RECORDS));
    for (std::int32_t i = 0; i < RECORDS; ++i) {
        const TWeapon& w = *WA[i];
        FUZZ_CHECK(w.name.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(std::isfinite(w.velocity) && std::isfinite(w.recoil) && std::isfinite(w.duration) &&
                   std::isfinite(w.reload));
        if (i >= WA_SIZE)
            FUZZ_CHECK(Same(w, built_in.weapons[i]));
    }

    // The very outcome of the plain reading.
    FUZZ_CHECK(WA_SIZE == expected.size);
    for (std::int32_t i = 0; i < RECORDS; ++i)
        FUZZ_CHECK(Same(*WA[i], expected.weapons[i]));
    return 0;
}
