/*
 * Gives the version and build texts, fixed at compile time; a build that defines neither macro
 * reports "unknown" for both.
 */
#include "replays/buildinfo.h"

#ifndef ZOZO_VERSION
#define ZOZO_VERSION "unknown"
#endif
#ifndef ZOZO_SOURCE_ID
#define ZOZO_SOURCE_ID "unknown"
#endif

#if defined(__clang__)
// Tested before gcc because clang defines __GNUC__ too.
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
