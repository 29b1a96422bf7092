#pragma once
// How many threads a driver gives the pool its game sweeps on
// (core/sweepsettings.h). The pool is the driver's: the main window's, a
// simulator run's, a benchmark's or a test's; a game nobody hands one
// sweeps on its own thread.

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
