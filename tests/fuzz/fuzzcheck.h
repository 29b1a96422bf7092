#pragma once
// The fuzz targets' checks. A broken invariant prints what broke and aborts,
// which libFuzzer reports as a crash, keeping the input.

#include <cstdint>
#include <string_view>

[[noreturn]] void FuzzFail(std::string_view what, const char* file, int line);

#define FUZZ_CHECK(condition) ((condition) ? void(0) : FuzzFail(#condition, __FILE__, __LINE__))

// Doubles compared bit for bit, so that -0 and 0 differ.
bool SameBits(double a, double b);

// The line number of a reader's error, whose message must read
// "<file>, line <n>: <text>" with n from 1 and some text.
std::int32_t ErrorLine(std::string_view message, std::string_view file);
