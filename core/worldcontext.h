#pragma once
// What every particle, group and rule of one game reaches: the game's
// clock, its random stream, the store of its particles' positions and
// velocities and how its sweeps run. A game owns one (TGame); the world's
// system, groups and particles link to it, and rules are handed it as they
// are advanced, so that two games in one process never share a number.

#include "core/kinematics.h"
#include "core/random.h"
#include "core/sweepsettings.h"

#include <cstdint>

class TGroup;

struct TWorldContext {
    explicit TWorldContext(std::uint64_t world_seed = 1) { Reseed(world_seed); }
    TWorldContext(const TWorldContext&) = delete;
    TWorldContext& operator=(const TWorldContext&) = delete;

    // Restarts the random stream from a seed, which it remembers.
    void Reseed(std::uint64_t world_seed)
    {
        seed = world_seed;
        random.Seed(world_seed);
    }

    // Game milliseconds. The tick advances it, and only while a game runs;
    // it runs on from one game to the next.
    std::int32_t clock = 42;
    // Everything random in the world draws from here; seed is what it last
    // started from.
    TRandomStream random;
    std::uint64_t seed = 1;
    TKinematics kinematics;
    // Not part of the game's state: a game plays the same bits with any
    // settings. No pool until the pool's owner hands one.
    TSweepSettings sweeps;
    // The particle system while a world exists: the selectors look among
    // all its particles.
    TGroup* everything = nullptr;
    // Statistics: how many particles were ever constructed and rules ever
    // added, which the simulator reads to tell ticks that build from idle
    // ones.
    std::uint64_t particles_made = 0;
    std::uint64_t rules_made = 0;
};
