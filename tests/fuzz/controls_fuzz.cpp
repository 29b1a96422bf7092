// Any bytes as the contents of "controls.txt": the reader either fills the
// bindings or throws TTextFileError; in both cases it writes the five slots
// of rows 0 to 3 only, each with the low 8 bits of its number, exactly as
// a second, plain reading of the same bytes does.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "files/textfile.h"
#include "shell/world.h"

#include <exception>
#include <optional>
#include <string>

namespace {

using TBindings = decltype(PLAYER_CONTROL);

// Five number lines and one skipped line per player.
void ModelRead(TModelReader& m, TBindings& b)
{
    for (std::size_t player = 0; player < 4; ++player) {
        for (std::size_t slot = 0; slot < 5; ++slot) {
            b[player][slot] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(m.Int()) % 256);
            m.SkipLine();
        }
        m.SkipLine();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A different byte in every slot, so that a write anywhere else shows.
    TBindings before;
    for (std::size_t row = 0; row < before.size(); ++row)
        for (std::size_t slot = 0; slot < before[row].size(); ++slot)
            before[row][slot] = static_cast<std::uint8_t>(0xA5 + 11 * row + slot);
    PLAYER_CONTROL = before;

    TBindings expected = before;
    ReadBothWays("controls.txt", text, [&](TModelReader& m) { ModelRead(m, expected); }, ReadPlayerControls);
    for (std::size_t row = 0; row < before.size(); ++row)
        for (std::size_t slot = 0; slot < before[row].size(); ++slot) {
            if (row >= 4 || slot >= 5)
                FUZZ_CHECK(PLAYER_CONTROL[row][slot] == before[row][slot]);
            FUZZ_CHECK(PLAYER_CONTROL[row][slot] == expected[row][slot]);
        }
    return 0;
}
