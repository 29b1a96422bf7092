#pragma once
// A second, plain reading of the text files' rules, which the fuzz targets
// compare the game's reader with. It cuts the text into lines first and
// walks them with a (line, column) cursor, numbers are checked digit by
// digit and converted by strtod, UTF-8 is checked against the table of
// well-formed byte sequences: it shares no code with TTextFile.

#include "fuzzcheck.h"
#include "formats/textfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TModelVerdict { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// Where a reading must stop and what the message says after
// "<file>, line <n>: ".
struct TModelStop {
    std::int32_t line = 0;
    std::string text;
};

class TModelReader {
public:
    explicit TModelReader(std::string_view text);

    bool AtEnd() const;
    // The line of the cursor, from 1.
    std::int32_t Line() const { return static_cast<std::int32_t>(row) + 1; }
    // The rest of the line as ModelText gives it; its end is passed. Past
    // the end: "".
    std::string Name();
    void SkipLine();
    // Passes blanks, tabs and line ends; tells whether the end follows.
    bool AtEndBeforeToken();
    // The next token's bytes; empty when the text ends first.
    std::string_view Token();
    // The next token, 0 when the text ends first; a bad token throws a
    // TModelStop.
    std::int32_t Int();
    double Real();

    // An error at the cursor's line.
    TModelStop Stop(std::string text) const { return {Line(), std::move(text)}; }

private:
    struct TLine {
        std::string_view text;
        bool ended;  // by CR LF, LF or CR; only the last line may lack one
    };
    void NextRow();

    std::vector<TLine> lines;
    std::size_t row = 0;
    std::size_t column = 0;
};

TModelVerdict ModelInt(std::string_view token, std::int32_t& value);
TModelVerdict ModelReal(std::string_view token, double& value);
// A token as a message quotes it: in quotes, control bytes as \xHH, one of
// more than 40 bytes cut to at most 37 on a character start, then "...".
std::string ModelQuoted(std::string_view token);

bool ModelIsUtf8(std::string_view text);
// Each byte as its Windows-1252 character in UTF-8; the five bytes the code
// page leaves out stand for the C1 controls of the same number.
std::string ModelFromWindows1252(std::string_view text);
// A line of a file as a name: itself when UTF-8, else read as Windows-1252.
std::string ModelText(std::string_view line);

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
    if (error && !stop)
        FuzzFail("the reader failed where the model reads: " + *error, __FILE__, __LINE__);
    if (stop && !error)
        FuzzFail("the reader read where the model stops at line " + std::to_string(stop->line) + ": " + stop->text,
                 __FILE__, __LINE__);
    if (error)
        CheckSameError(*error, name, *stop);
}
