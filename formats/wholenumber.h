#pragma once
// A whole number as a command line gives it: the whole text, in decimal,
// within the type's range; nothing for anything else ("12x", "", "-1" for
// an unsigned type).

#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

template <class T>
std::optional<T> WholeNumber(const char* text)
{
    T value{};
    const char* last = text + std::strlen(text);
    const auto [end, error] = std::from_chars(text, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}
