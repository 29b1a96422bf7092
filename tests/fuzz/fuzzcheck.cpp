/*
 * Prints and aborts for a failed check, compares doubles by their bits, and takes the line number
 * out of a reader's error while checking the message's form.
 */
#include "fuzzcheck.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

void FuzzFail(std::string_view what, const char* file, int line)
{
    // A string_view need not end in a NUL, so its length is passed along.
    std::fprintf(stderr, "%s:%d: broken invariant: %.*s\n", file, line, static_cast<int>(what.size()), what.data());
    std::abort();
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::int32_t ErrorLine(std::string_view message, std::string_view file)
{
    const std::string head = std::string(file) + ", line ";
    FUZZ_CHECK(message.starts_with(head));
    std::size_t i = head.size();
    std::int64_t line = 0;
    const std::size_t digits = i;
    // Stopping once past INT32_MAX keeps the 64-bit sum from overflowing; the range check below
    // then fails.
    while (i < message.size() && message[i] >= '0' && message[i] <= '9' && line <= INT32_MAX)
        line = line * 10 + (message[i++] - '0');
    FUZZ_CHECK(i > digits && message[digits] != '0');
    FUZZ_CHECK(line >= 1 && line <= INT32_MAX);
    FUZZ_CHECK(message.substr(i, 2) == ": " && message.size() > i + 2);
    return static_cast<std::int32_t>(line);
}
