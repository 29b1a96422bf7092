/*
 * Puts values into texts: a count for %n, strings for %1 to %9.
 */
#include "core/words.h"

std::string SayInEnglish(const TWords& words, std::int32_t n)
{
    std::string text = words.text;
    if (!words.counted)
        return text;
    // Searching on from the number just written is enough: its digits never form a new %n.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
        text.replace(at, 2, std::to_string(n));
    return text;
}

std::string FillWords(const std::string& text, const std::initializer_list<std::string>& fills)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // With two fills, %3 stays as written, and %12 gives the first fill, then a 2. Fills are
        // not scanned again.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < fills.size()) {
            out += *(fills.begin() + index);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
