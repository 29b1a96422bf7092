#pragma once
// The simulator's scenarios: how the scripted players play, and what the
// simulator adds to the world.
//
// skirmish  four players playing a normal game, mostly gun and rifle
// barrage   all four firing as fast as reload allows, cycling through every
//           weapon (the gun in bursts), so that blasts overlap
// crowd N   a world held at about N live particles, with a blast alive

#include <cstdint>
#include <optional>
#include <string>

enum class TScenarioKind { Skirmish, Barrage, Crowd };

struct TScenario {
    TScenarioKind kind = TScenarioKind::Skirmish;
    std::int32_t crowd = 2000;  // live particles the crowd keeps
};

// "skirmish", "barrage", "crowd" or "crowd N"; absent for anything else.
std::optional<TScenario> ParseScenario(const std::string& text);
std::string ScenarioName(const TScenario& scenario);
