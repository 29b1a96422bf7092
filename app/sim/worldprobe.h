#pragma once
// What the simulator reads from a game's world.

#include <cstdint>

struct TGameState;

// Particles in the particle system's list; 0 while no world exists.
std::int32_t ParticleCount(const TGameState& game);
// Blast rules of the particle system that are still alive.
std::int32_t LiveBlasts(const TGameState& game);
