/*
 * Puts together the program's version and build texts from macros, and compares two builds by
 * their source part alone.
 */
#include "formats/buildinfo.h"

#include <string_view>

#ifndef ZOZO_VERSION
#define ZOZO_VERSION "unknown"
#endif
#ifndef ZOZO_SOURCE_ID
#define ZOZO_SOURCE_ID "unknown"
#endif

#if defined(__clang__)
#define ZOZO_COMPILER "clang " __clang_version__
#elif defined(__GNUC__)
#define ZOZO_COMPILER "gcc " __VERSION__
#else
#define ZOZO_COMPILER "unknown compiler"
#endif

const char* GameVersion()
{
    return ZOZO_VERSION;
}

const char* BuildId()
{
    return ZOZO_SOURCE_ID ", " ZOZO_COMPILER;
}

bool SameSource(const char* build, const char* other)
{
    const auto source = [](const char* b) {
        const std::string_view text(b);
        // Without a ", " find gives npos and substr keeps the whole text, so a bare source id
        // equals the same id followed by a compiler.
        return text.substr(0, text.find(", "));
    };
    return source(build) == source(other);
}
