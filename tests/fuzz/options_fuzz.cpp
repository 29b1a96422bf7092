// Any bytes as the contents of "options.txt": the reader either fills the
// four records or throws TTextFileError, and in both cases leaves exactly
// what a second, plain reading of the same bytes leaves: each player read
// whole, the shipped options from the first one that is not.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "formats/options.h"
#include "formats/textfile.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace {

using TRecords = std::array<TPlayerData, 4>;

// The players as the game ships them.
const TRecords SHIPPED = {{
    {"Ruby", 500, 5, 3955395},
    {"Jade", 500, 5, 9876480},
    {"Cobalt", 500, 5, 15755610},
    {"Amber", 500, 5, 46305},
}};

bool Same(const TPlayerData& a, const TPlayerData& b)
{
    return a.name == b.name && a.acceleration == b.acceleration && a.turn_rate == b.turn_rate && a.color == b.color;
}

// A name line and three number lines per player; a player is stored once
// all four are read. A stop gives this player and the later ones the
// shipped options and says so.
void ModelRead(TModelReader& m, TRecords& records)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            const std::string player = "player " + std::to_string(i + 1);
            const auto incomplete = [&](const char* what) {
                return m.Stop(player + "'s options are incomplete: the file ends before " + what);
            };
            TPlayerData p;
            if (m.AtEnd())
                throw incomplete("the name");
            p.name = m.Name();
            const std::pair<std::int32_t*, const char*> numbers[] = {
                {&p.acceleration, "\"Speed up\""}, {&p.turn_rate, "\"Handling\""}, {&p.color, "the colour"}};
            for (const auto& [to, what] : numbers) {
                if (m.AtEndBeforeToken())
                    throw incomplete(what);
                *to = m.Int();
                m.SkipLine();
            }
            records[i] = p;
        } catch (TModelStop& stop) {
            for (std::size_t j = i; j < records.size(); ++j)
                records[j] = SHIPPED[j];
            stop.text += i == 3   ? ". Player 4 takes the default options."
                         : i == 2 ? ". Players 3 and 4 take the default options."
                                  : ". Players " + std::to_string(i + 1) + " to 4 take the default options.";
            throw;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Values no reading gives, so that a record left alone shows.
    TRecords before;
    TPlayerOptions options;
    for (std::int32_t i = 0; i < 4; ++i) {
        before[i] = {"(before " + std::to_string(i) + ")", 101 + i, -202 - i, 303 + i};
        options[i] = before[i];
    }

    TRecords expected = before;
    ReadBothWays("options.txt", text, [&](TModelReader& m) { ModelRead(m, expected); },
                 [&options](TTextFile& f) { ReadOptions(f, options); });
    for (std::int32_t i = 0; i < 4; ++i) {
        // Every record is read or reset, whatever the file holds (unless
        // the file spells the old one).
        FUZZ_CHECK(!Same(options[i], before[i]) || text.find(before[i].name) != std::string::npos);
        FUZZ_CHECK(options[i].name.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(ModelIsUtf8(options[i].name));
        FUZZ_CHECK(Same(options[i], expected[i]));
    }
    return 0;
}
