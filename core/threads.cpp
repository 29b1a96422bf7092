/*
 * Sizes the sweep pool from the hardware and builds it.
 */
#include "core/threads.h"

#include <algorithm>
#include <thread>

std::int32_t DefaultThreadCount()
{
    // hardware_concurrency may not know, and says 0.
    const auto hardware = static_cast<std::int32_t>(std::thread::hardware_concurrency());
    // An unknown 0 becomes 1, for which MakeSweepPool returns null; 16 becomes 4.
    return std::clamp(hardware, 1, MAX_THREADS);
}

std::unique_ptr<TWorkPool> MakeSweepPool(std::int32_t threads)
{
    if (threads <= 1)
        return nullptr;
    return std::make_unique<TWorkPool>(threads);
}
