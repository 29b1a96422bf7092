/*
 * Turns scenario text into a TScenario and back, and derives the seed of each game in a run. A
 * name given without its number keeps the default from TScenario, so "crowd" comes back from
 * ScenarioName as "crowd 2000".
 */
#include "app/sim/scenario.h"

#include <charconv>

std::optional<TScenario> ParseScenario(const std::string& text)
{
    const std::size_t space = text.find(' ');
    const std::string name = text.substr(0, space);
    TScenario s;
    if (name == "skirmish" || name == "barrage") {
        if (space != std::string::npos)
            return std::nullopt;
        s.kind = name == "skirmish" ? TScenarioKind::Skirmish : TScenarioKind::Barrage;
        return s;
    }
    if (name != "crowd" && name != "blast")
        return std::nullopt;
    s.kind = name == "crowd" ? TScenarioKind::Crowd : TScenarioKind::Blast;
    if (space == std::string::npos)
        return s;
    std::int32_t& number = name == "crowd" ? s.crowd : s.power;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    // The number must reach the end of the text: "crowd 500" passes, while "crowd ", "crowd 5x",
    // "crowd 0" and a number too large for 32 bits are refused.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < 1)
        return std::nullopt;
    return s;
}

std::string ScenarioName(const TScenario& scenario)
{
    switch (scenario.kind) {
    case TScenarioKind::Skirmish:
        return "skirmish";
    case TScenarioKind::Barrage:
        return "barrage";
    case TScenarioKind::Crowd:
        return "crowd " + std::to_string(scenario.crowd);
    case TScenarioKind::Blast:
        return "blast " + std::to_string(scenario.power);
    }
    return "?";
}

// For n above 0 this equals what the n-th Next() of a TScriptRandom started at seed returns,
// reached without the calls before it. The unsigned arithmetic wraps by design of the generator.
std::uint64_t NthGameSeed(std::uint64_t seed, std::int32_t n)
{
    if (n == 0)
        return seed;
    // splitmix64's finaliser over the run's seed and the game's number.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(n);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
