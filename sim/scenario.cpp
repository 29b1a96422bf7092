/*
 * Turns a scenario's text into its kind and number, and back. A name without a number keeps the
 * default, which the way back then spells out: "crowd" becomes "crowd 2000".
 */
#include "sim/scenario.h"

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
    // Refers into s, so from_chars writes the result straight into the scenario.
    std::int32_t& number = name == "crowd" ? s.crowd : s.power;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // All text after the space must be one number of at least 1: "crowd ", "crowd 20x" and "crowd
    // 0" are refused.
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
