#pragma once
// How many threads the process splits work between, and the one pool that
// gives them work. The game keeps the default; the simulator and the
// benchmarks may set another count before they play.

#include "core/workpool.h"

#include <cstdint>

// The processor's hardware threads, but at most MAX_THREADS: a share of a
// sweep over 2000 slots is then still about 500 slots, below which
// splitting stops gaining (core/sweepshares.h).
inline constexpr std::int32_t MAX_THREADS = 4;
std::int32_t DefaultThreadCount();

// From now on; 1 means no worker at all. Only while no job runs.
void SetThreadCount(std::int32_t threads);
std::int32_t ThreadCount();

// The pool of ThreadCount() threads, its workers started at the first call;
// absent with one thread, where every job runs the plain way.
TWorkPool* SharedPool();
