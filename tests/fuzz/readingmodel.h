#pragma once
// A second, plain reading of the text files' rules, which the fuzz targets
// compare the game's reader with. It cuts the text into lines first and
// walks them with a (line, column) cursor, numbers are checked digit by
// digit and converted by strtod: it shares no code with TTextFile.

#include "fuzzcheck.h"
#include "files/textfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TModelVerdict { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// Where and why a reading must stop: a bad number token, or a format error
// whose text follows "line <n>: " in the message.
struct TModelStop {
    std::int32_t line = 0;
    TModelVerdict verdict = TModelVerdict::OK;  // OK for a format error
    std::string text;                           // the token or the format error
};

class TModelReader {
public:
    explicit TModelReader(std::string_view text);

    bool AtEnd() const;
    // The line of the cursor, from 1.
    std::int32_t Line() const { return static_cast<std::int32_t>(row) + 1; }
    // The rest of the line; its end is passed. Past the end: "".
    std::string Name();
    void SkipLine();
    // Passes blanks, tabs and line ends; tells whether the end follows.
    bool AtEndBeforeToken();
    // The next token, 0 when the text ends first; a bad token throws a
    // TModelStop.
    std::int32_t Int();
    double Real();

    // A format error at the cursor's line.
    TModelStop Stop(std::string text) const { return {Line(), TModelVerdict::OK, std::move(text)}; }

private:
    struct TLine {
        std::string_view text;
        bool ended;  // by CR LF, LF or CR; only the last line may lack one
    };
    void NextRow();
    std::string_view Token();

    std::vector<TLine> lines;
    std::size_t row = 0;
    std::size_t column = 0;
};

TModelVerdict ModelInt(std::string_view token, std::int32_t& value);
TModelVerdict ModelReal(std::string_view token, double& value);

// Checks that a reader's error message is the one the model stopped with.
void CheckSameError(std::string_view message, std::string_view file, const TModelStop& expected);

// Reads text both ways, model(TModelReader&) and the game's read(TTextFile&)
// as the file called name, and checks that they agree on whether it reads
// and, when not, on the message. What each wrote is for the caller to check.
template <class Model, class Read>
void ReadBothWays(const std::string& name, const std::string& text, Model&& model, Read&& read)
{
    std::optional<TModelStop> stop;
    try {
        TModelReader m(text);
        model(m);
    } catch (const TModelStop& s) {
        stop = s;
    }
    std::optional<std::string> error;
    try {
        TTextFile f(name, text);
        read(f);
    } catch (const TTextFileError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        FuzzFail(std::string("unexpected exception: ") + e.what(), __FILE__, __LINE__);
    }
    FUZZ_CHECK(error.has_value() == stop.has_value());
    if (error)
        CheckSameError(*error, name, *stop);
}
