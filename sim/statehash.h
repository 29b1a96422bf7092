#pragma once
// A fingerprint of a world: 64-bit FNV-1a over every particle's position and
// velocity (the doubles' bit patterns) and health, in the order of the
// particle system's list. An absent world hashes like an empty one.

#include <cstdint>
#include <string>

class TZozoviriRoduva;

std::uint64_t StateHash(const TZozoviriRoduva* world);
// The value as "0x" and 16 hexadecimal digits.
std::string HashText(std::uint64_t hash);
