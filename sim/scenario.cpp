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
    if (name != "crowd")
        return std::nullopt;
    s.kind = TScenarioKind::Crowd;
    if (space == std::string::npos)
        return s;
    const char* first = text.data() + space + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, s.crowd);
    if (error != std::errc() || end != last || s.crowd < 1)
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
    }
    return "?";
}
