#pragma once
// The scripts' own random source (splitmix64), apart from the game's, so that
// what the script decides draws nothing from the game's sequence.

#include <cstdint>

class TScriptRandom {
public:
    explicit TScriptRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to n - 1 (n > 0); the tiny bias does not matter
    // to a script.
    std::int32_t Below(std::int32_t n) { return static_cast<std::int32_t>(Next() % static_cast<std::uint64_t>(n)); }
    std::int32_t Between(std::int32_t low, std::int32_t high) { return low + Below(high - low + 1); }
    // True with the given chance in percent.
    bool Chance(std::int32_t percent) { return Below(100) < percent; }

private:
    std::uint64_t state;
};
