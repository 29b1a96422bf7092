#pragma once
// The simulator's scenarios: how the scripted players play, and what the
// simulator adds to the world.
//
// skirmish  four players playing a normal game, mostly gun and rifle
// barrage   all four firing as fast as reload allows, cycling through every
//           weapon (the gun in bursts), so that blasts overlap
// crowd N   a world held at about N live particles, with a blast alive
// blast P   one shot of the gun, its event power made P, and nothing else:
//           what one blast of that power costs the ticks after it

#include <cstdint>
#include <optional>
#include <string>

enum class TScenarioKind { Skirmish, Barrage, Crowd, Blast };

struct TScenario {
    TScenarioKind kind = TScenarioKind::Skirmish;
    std::int32_t crowd = 2000;  // live particles the crowd keeps
    std::int32_t power = 1000;  // the blast's event power
};

// "skirmish", "barrage", "crowd", "crowd N", "blast" or "blast P"; absent
// for anything else.
std::optional<TScenario> ParseScenario(const std::string& text);
std::string ScenarioName(const TScenario& scenario);

// The seed of the n-th game (from 0) of a run seeded with seed: the first
// game plays the run's seed itself, each later one a seed of its own.
std::uint64_t NthGameSeed(std::uint64_t seed, std::int32_t n);
