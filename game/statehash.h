#pragma once
// A fingerprint of the running game, to tell whether two runs play the same
// game bit for bit. It covers every particle of the world in the order of
// the particle system's list (its kind: collision index and shape; its
// position and velocity, as the doubles' bits; its health), each player's
// heading, reload and weapon, the game time and the state of the game's
// random source. Without a world, only the last two count.

#include <array>
#include <cstdint>
#include <string>

struct TGameState;

std::uint64_t StateHash(const TGameState& game);

// The same state in parts, each with a hash of its own, to tell which part
// of two differing states went astray first: STATE_PARTS[i] names part i.
inline constexpr std::array<const char*, 6> STATE_PARTS = {
    "the clock", "the random source", "the players", "the particles' places", "the particles' speeds",
    "the particles' kinds and health"};
// The hashes of the parts, in the order of STATE_PARTS.
using TStateParts = std::array<std::uint64_t, STATE_PARTS.size()>;
TStateParts StateHashParts(const TGameState& game);
// Folds one more hash into a run's: the run that folds the hashes of the
// same states in the same order ends with the same value. Begin with 0.
std::uint64_t FoldHash(std::uint64_t run, std::uint64_t hash);
// The value as "0x" and 16 hexadecimal digits.
std::string HashText(std::uint64_t hash);
