#pragma once
// How many threads the pool a game sweeps on has (core/sweepsettings.h).
// Whoever makes a pool owns it and hands it to its game: the main window,
// the server, a simulator run, a benchmark or a test; a game nobody hands
// one sweeps on its own thread.

#include "core/workpool.h"

#include <cstdint>
#include <memory>

// The processor's hardware threads, but at most MAX_THREADS: a share of a
// sweep over 2000 slots is then still about 500 slots, below which
// splitting stops gaining (core/sweepsettings.h).
inline constexpr std::int32_t MAX_THREADS = 4;
std::int32_t DefaultThreadCount();

// A pool of threads threads, its workers started; none for one thread (or
// fewer), where every sweep runs the plain way.
std::unique_ptr<TWorkPool> MakeSweepPool(std::int32_t threads);
