// Any bytes as the contents of "options.txt": the reader either fills the
// four records or throws TTextFileError, and in both cases leaves exactly
// what a second, plain reading of the same bytes leaves.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "options/options.h"
#include "files/textfile.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

namespace {

using TRecords = std::array<TPlayerData, 4>;

bool Same(const TPlayerData& a, const TPlayerData& b)
{
    return a.name == b.name && a.strength == b.strength && a.agility == b.agility && a.color == b.color;
}

// A name line and three number lines per player.
void ModelRead(TModelReader& m, TRecords& records)
{
    for (TPlayerData& p : records) {
        p.name = m.Name();
        for (std::int32_t* to : {&p.strength, &p.agility, &p.color}) {
            *to = m.Int();
            m.SkipLine();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CreatePlayerData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Values no reading of an empty file gives, so that partial reads show.
    TRecords before;
    for (std::int32_t i = 0; i < 4; ++i) {
        before[i] = {"(before " + std::to_string(i) + ")", 101 + i, -202 - i, 303 + i};
        *OPT_PLAYER[i] = before[i];
    }

    TRecords expected = before;
    ReadBothWays("options.txt", text, [&](TModelReader& m) { ModelRead(m, expected); }, ReadGameData);
    for (std::int32_t i = 0; i < 4; ++i) {
        FUZZ_CHECK(OPT_PLAYER[i]->name.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(Same(*OPT_PLAYER[i], expected[i]));
    }
    FUZZ_CHECK(!OPT_PLAYER[4]);
    return 0;
}
