#pragma once
// What the simulator reads from the running world.

#include <cstdint>

// Particles in the particle system's list; 0 while no world exists.
std::int32_t ParticleCount();
// Blast rules of the particle system that are still alive.
std::int32_t LiveBlasts();
