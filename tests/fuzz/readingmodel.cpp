/*
 * Works out what a text file's names and numbers should read as, so that another reader's results
 * can be compared with them. The TModelReader constructor cuts the text into views, and the
 * reading methods then move one shared row and column over them; the views point into the caller's
 * text, which must outlive the reader. Int and Real take their bytes from Token and leave the
 * judging to ModelInt and ModelReal, whose bad verdicts BadNumber words for the thrown TModelStop.
 * Name goes through ModelText, which picks the encoding for the line as a whole.
 */
#include "readingmodel.h"

#include "fuzzcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

bool Continuation(char c)
{
    // The top two bits of a continuation byte are 10: 0xA9 & 0xC0 is 0x80, while the lead byte
    // 0xC3 gives 0xC0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Control bytes shown as \xHH with two upper-case hex digits.
std::string Escaped(std::string_view text)
{
    std::string out;
    char hex[8];
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test as
        // control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// What a message says about a token that is not a good number.
std::string BadNumber(std::string_view token, TModelVerdict verdict)
{
    return ModelQuoted(token) + (verdict == TModelVerdict::OUT_OF_RANGE ? " is out of range" : " is not a number");
}

// Windows-1252's bytes 0x80 to 0x9F, already in UTF-8; 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D have no character and stand for the C1 controls.
constexpr const char* kCp1252High[32] = {
    "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
    "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",
    "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
    "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",
};

} // namespace

TModelReader::TModelReader(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back({text.substr(start, i - start), true});
        // CR LF is one line end, but LF CR is two: "a\n\rb" gives a, an empty line and b.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Nothing is added after a final line end, so "a\n" is one line and an empty text has none.
    if (start < text.size())
        lines.push_back({text.substr(start), false});
}

bool TModelReader::AtEnd() const
{
    // The row test comes first because lines[row] exists only below lines.size(). At the end of an
    // ended line's text the line end is still unread, so that is not yet the end.
    return row == lines.size() || (!lines[row].ended && column == lines[row].text.size());
}

void TModelReader::NextRow()
{
    // Call only when not AtEnd. An unended line is the last, so the cursor stays on it and Line()
    // keeps its number; after "5\n" the row moves on and Line() gives 2.
    if (lines[row].ended) {
        ++row;
        column = 0;
    } else {
        column = lines[row].text.size();
    }
}

std::string TModelReader::Name()
{
    if (AtEnd())
        return "";
    // The cursor may stand inside a line: once Token has taken 12 from "12 ab", the name is " ab",
    // blank included.
    std::string name = ModelText(lines[row].text.substr(column));
    NextRow();
    return name;
}

void TModelReader::SkipLine()
{
    if (!AtEnd())
        NextRow();
}

bool TModelReader::AtEndBeforeToken()
{
    while (!AtEnd()) {
        const std::string_view line = lines[row].text;
        // Only an ended line can get here with its text used up, since AtEnd has ruled out the
        // other case; so NextRow really advances and the loop ends.
        if (column == line.size())
            NextRow();
        else if (Blank(line[column]))
            ++column;
        else
            return false;
    }
    return true;
}

std::string_view TModelReader::Token()
{
    if (AtEndBeforeToken())
        return {};
    const std::string_view line = lines[row].text;
    const std::size_t start = column;
    while (column < line.size() && !Blank(line[column]))
        ++column;
    // The cursor stays on the token's line even when the token was its last, so a Stop thrown for
    // a bad number names that line.
    return line.substr(start, column - start);
}

std::int32_t TModelReader::Int()
{
    const std::string_view token = Token();
    std::int32_t value = 0;
    if (token.empty())
        return value;
    const TModelVerdict verdict = ModelInt(token, value);
    if (verdict != TModelVerdict::OK)
        throw Stop(BadNumber(token, verdict));
    return value;
}

double TModelReader::Real()
{
    const std::string_view token = Token();
    double value = 0.0;
    if (token.empty())
        return value;
    const TModelVerdict verdict = ModelReal(token, value);
    if (verdict != TModelVerdict::OK)
        throw Stop(BadNumber(token, verdict));
    return value;
}

TModelVerdict ModelInt(std::string_view token, std::int32_t& value)
{
    std::size_t i = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+'))
        ++i;
    // Catches the empty token and a sign with nothing after it.
    if (i == token.size())
        return TModelVerdict::NOT_A_NUMBER;
    // Saturates above the range, so that any number of digits fits.
    std::int64_t magnitude = 0;
    // The loop runs through every character before the range is judged, so "99999999999x" is not a
    // number rather than out of range.
    for (; i < token.size(); ++i) {
        if (!Digit(token[i]))
            return TModelVerdict::NOT_A_NUMBER;
        // The cap of 2^32 lies outside the range with either sign, and ten times it plus 9 still
        // fits in 64 bits.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (token[i] - '0'), std::int64_t{1} << 32);
    }
    // Negated in 64 bits because -2147483648 is allowed while its magnitude does not fit in 32.
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX)
        return TModelVerdict::OUT_OF_RANGE;
    value = static_cast<std::int32_t>(v);
    return TModelVerdict::OK;
}

TModelVerdict ModelReal(std::string_view token, double& value)
{
    // sign? digits+ ('.' digits*)? ([eE] sign? digits+)?
    std::size_t i = 0;
    // Set by mantissa digits only. It tells a true zero such as "0e5" from "1e-400", which strtod
    // rounds to zero.
    bool nonzero = false;
    const auto sign = [&] {
        if (i < token.size() && (token[i] == '-' || token[i] == '+'))
            ++i;
    };
    const auto digits = [&](bool mantissa) {
        const std::size_t start = i;
        for (; i < token.size() && Digit(token[i]); ++i)
            nonzero |= mantissa && token[i] != '0';
        return i - start;
    };
    sign();
    // A digit must come before the point but none need follow it: "5." is a number, ".5" is not.
    if (digits(true) == 0)
        return TModelVerdict::NOT_A_NUMBER;
    if (i < token.size() && token[i] == '.') {
        ++i;
        digits(true);
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        sign();
        if (digits(false) == 0)
            return TModelVerdict::NOT_A_NUMBER;
    }
    if (i != token.size())
        return TModelVerdict::NOT_A_NUMBER;
    // strtod needs a terminated string, which a view does not promise. It also accepts "inf",
    // "0x10" and leading blanks, so the grammar has to be checked before it.
    const std::string text(token);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Fails if strtod stopped early, as it would at the '.' under a locale with another decimal
    // point.
    FUZZ_CHECK(static_cast<std::size_t>(end - text.c_str()) == text.size());
    // Too big, or too small to be anything but zero; subnormals are numbers.
    if (std::isinf(v) || (v == 0.0 && nonzero))
        return TModelVerdict::OUT_OF_RANGE;
    value = v;
    return TModelVerdict::OK;
}

std::string ModelQuoted(std::string_view token)
{
    if (token.size() <= 40)
        return "\"" + Escaped(token) + "\"";
    // Byte 37 is the first one dropped, so the cut moves back until that byte starts a character:
    // one filling bytes 35 to 37 is left out whole and 35 bytes stay. Lengths are counted before
    // escaping, so the quoted text can be longer.
    std::size_t kept = 37;
    while (kept > 0 && Continuation(token[kept]))
        --kept;
    return "\"" + Escaped(token.substr(0, kept)) + "...\"";
}

bool ModelIsUtf8(std::string_view text)
{
    // The well-formed sequences: the lead byte fixes how many bytes follow
    // and the range of the first of them (which rules out overlong forms,
    // surrogates and what lies past U+10FFFF); the others are 80 to BF.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // ED has to be tested before the range E1 to EF that contains it. C0, C1 and everything
        // from F5 up match no case and are refused, as is a continuation byte without a lead.
        if (lead <= 0x7F)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead == 0xE0)
            follow = 2, low = 0xA0;
        else if (lead == 0xED)
            follow = 2, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF)
            follow = 2;
        else if (lead == 0xF0)
            follow = 3, low = 0x90;
        else if (lead == 0xF4)
            follow = 3, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3)
            follow = 3;
        else
            return false;
        // i is below the size here, so the subtraction cannot wrap; a sequence cut short by the
        // end is not UTF-8.
        if (text.size() - i - 1 < follow)
            return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return false;
        }
        i += 1 + follow;
    }
    return true;
}

std::string ModelFromWindows1252(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            out += kCp1252High[byte - 0x80];
        } else {
            // Latin-1: the code point is the byte, two bytes in UTF-8.
            out += static_cast<char>(byte < 0xC0 ? 0xC2 : 0xC3);
            // 0xE9 becomes C3 A9 and 0xA9 becomes C2 A9: the lead byte tells the two halves apart,
            // the low six bits go here.
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string ModelText(std::string_view line)
{
    // One bad sequence turns the whole line: C3 A9 FF is read as three Windows-1252 characters,
    // although C3 A9 alone would be one in UTF-8.
    return ModelIsUtf8(line) ? std::string(line) : ModelFromWindows1252(line);
}

void CheckSameError(std::string_view message, std::string_view file, const TModelStop& expected)
{
    FUZZ_CHECK(ErrorLine(message, file) >= 1);
    const std::string want = std::string(file) + ", line " + std::to_string(expected.line) + ": " + expected.text;
    if (message != want)
        FuzzFail("the reader says\n  " + std::string(message) + "\nwhere the model says\n  " + want, __FILE__,
                 __LINE__);
}
