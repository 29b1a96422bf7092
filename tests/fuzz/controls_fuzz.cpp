// Any bytes as the contents of "controls.txt", read as Start reads it
// (codes only) and as the Controls window reads it (codes and remarks): the
// reader either fills the bindings or throws TTextFileError; in both cases
// it writes the five slots of rows 0 to 3 only, each with a code of 0 to
// 255 as it stands in the file or 0 where the reading did not reach, and
// the remarks, exactly as a second, plain reading of the same bytes does.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "formats/textfile.h"
#include "formats/controlsfile.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

namespace {

using TBindings = TKeyBindings;
using TRemarks = std::array<std::string, 4>;

constexpr const char* ACTIONS[5] = {"Accelerate", "Turn left", "Turn right", "Fire", "Change weapon"};

// Five code lines and one remark line per player; the last remark line may
// be missing, as a name past the end reads empty. An action not reached has
// no key (0).
void ModelRead(TModelReader& m, TBindings& b, TRemarks& remarks)
{
    for (std::size_t player = 0; player < 4; ++player)
        for (std::size_t slot = 0; slot < 5; ++slot)
            b[player][slot] = 0;
    for (std::size_t player = 0; player < 4; ++player) {
        for (std::size_t slot = 0; slot < 5; ++slot) {
            const std::string key =
                "player " + std::to_string(player + 1) + "'s \"" + std::string(ACTIONS[slot]) + "\" key";
            if (m.AtEndBeforeToken())
                throw m.Stop("the file ends before " + key);
            const std::string_view token = m.Token();
            std::int32_t code = -1;
            const TModelVerdict verdict = ModelInt(token, code);
            if (verdict == TModelVerdict::NOT_A_NUMBER)
                throw m.Stop(key + " should be a number, found " + ModelQuoted(token) +
                             (player > 0 ? " (is a remark line missing above?)" : ""));
            if (verdict == TModelVerdict::OUT_OF_RANGE || code < 0 || code > 255)
                throw m.Stop(key + " is " + ModelQuoted(token) + ": a key code is 0 to 255");
            b[player][slot] = static_cast<std::uint8_t>(code);
            m.SkipLine();
        }
        remarks[player] = m.Name();
    }
}

// A different byte in every slot, so that a write anywhere else shows.
TBindings Before()
{
    TBindings before;
    for (std::size_t row = 0; row < before.size(); ++row)
        for (std::size_t slot = 0; slot < before[row].size(); ++slot)
            before[row][slot] = static_cast<std::uint8_t>(0xA5 + 11 * row + slot);
    return before;
}

void CheckBindings(const TBindings& read, const TBindings& expected)
{
    for (std::size_t row = 0; row < read.size(); ++row)
        for (std::size_t slot = 0; slot < read[row].size(); ++slot)
            FUZZ_CHECK(read[row][slot] == expected[row][slot]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TRemarks no_remarks = {"(remark 1)", "(remark 2)", "(remark 3)", "(remark 4)"};

    TBindings expected = Before();
    TRemarks expected_remarks = no_remarks;
    const auto model = [&](TModelReader& m) {
        expected = Before();
        expected_remarks = no_remarks;
        ModelRead(m, expected, expected_remarks);
    };

    TBindings keys = Before();
    ReadBothWays("controls.txt", text, model, [&keys](TTextFile& f) { ReadControls(f, keys); });
    CheckBindings(keys, expected);

    keys = Before();
    TRemarks remarks = no_remarks;
    ReadBothWays("controls.txt", text, model, [&](TTextFile& f) { ReadControls(f, keys, &remarks); });
    CheckBindings(keys, expected);
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        FUZZ_CHECK(remarks[i] == expected_remarks[i]);
        FUZZ_CHECK(remarks[i].find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(ModelIsUtf8(remarks[i]));
    }
    return 0;
}
