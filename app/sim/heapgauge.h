#pragma once
// The process's memory as the soak watches it: the heap bytes in use now and
// the peak resident set so far. Under AddressSanitizer every allocation goes
// through its own allocator, so the heap figure then comes from it.

#include <cstdint>

class TKinematics;

std::int64_t HeapInUseBytes();
// What a game's particle store holds on the heap: its chunks, and at least
// one free-list entry per slot. It grows to the most particles ever alive
// at once and keeps that room by design.
std::int64_t ParticleStoreBytes(const TKinematics& store);
long PeakRssKb();
