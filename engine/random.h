#pragma once
// The program's one source of random numbers. Everything random in the game
// (obstacles, explosions, blood, start positions) draws from here, so one
// seed reproduces a whole game.

#include <cstdint>

// A whole number from 0 to n - 1, uniformly; 0 when n <= 0.
std::int32_t Random(std::int32_t n);
// The same over 64 bits, for spreads that may exceed the 32-bit range.
std::int64_t Random64(std::int64_t n);

// Restarts the sequence from a fixed seed (tests, the simulator).
void RandSeed(std::uint64_t seed);
// Seeds from the system clock, so every run plays differently.
void Randomize();
