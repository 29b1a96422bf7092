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
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A long token is shown by a prefix of at most 37 bytes that does not end
// inside a UTF-8 character, then "...".
// Control bytes shown as \xHH with two upper-case hex digits.
std::string Escaped(std::string_view text)
{
    std::string out;
    char hex[8];
    for (const char c : text) {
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

void CheckShown(std::string_view shown, std::string_view token)
{
    if (token.size() <= 40) {
        FUZZ_CHECK(shown == Escaped(token));
        return;
    }
    // At most 37 bytes kept, cut where a character starts.
    std::size_t kept = 37;
    while (kept > 0 && Continuation(token[kept]))
        --kept;
    FUZZ_CHECK(shown == Escaped(token.substr(0, kept)) + "...");
}

} // namespace

TModelReader::TModelReader(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back({text.substr(start, i - start), true});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back({text.substr(start), false});
}

bool TModelReader::AtEnd() const
{
    return row == lines.size() || (!lines[row].ended && column == lines[row].text.size());
}

void TModelReader::NextRow()
{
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
    const std::string name(lines[row].text.substr(column));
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
        throw TModelStop{Line(), verdict, std::string(token)};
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
        throw TModelStop{Line(), verdict, std::string(token)};
    return value;
}

TModelVerdict ModelInt(std::string_view token, std::int32_t& value)
{
    std::size_t i = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+'))
        ++i;
    if (i == token.size())
        return TModelVerdict::NOT_A_NUMBER;
    // Saturates above the range, so that any number of digits fits.
    std::int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        if (!Digit(token[i]))
            return TModelVerdict::NOT_A_NUMBER;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (token[i] - '0'), std::int64_t{1} << 32);
    }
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
    const std::string text(token);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    FUZZ_CHECK(static_cast<std::size_t>(end - text.c_str()) == text.size());
    // Too big, or too small to be anything but zero; subnormals are numbers.
    if (std::isinf(v) || (v == 0.0 && nonzero))
        return TModelVerdict::OUT_OF_RANGE;
    value = v;
    return TModelVerdict::OK;
}

void CheckSameError(std::string_view message, std::string_view file, const TModelStop& expected)
{
    FUZZ_CHECK(ErrorLine(message, file) == expected.line);
    const std::string head = std::string(file) + ", line " + std::to_string(expected.line) + ": ";
    const std::string_view text = message.substr(head.size());
    if (expected.verdict == TModelVerdict::OK) {
        FUZZ_CHECK(text == expected.text);
        return;
    }
    const std::string_view tail =
        expected.verdict == TModelVerdict::OUT_OF_RANGE ? "\" is out of range" : "\" is not a number";
    FUZZ_CHECK(text.starts_with('"') && text.ends_with(tail) && text.size() >= tail.size() + 1);
    CheckShown(text.substr(1, text.size() - 1 - tail.size()), expected.text);
}
