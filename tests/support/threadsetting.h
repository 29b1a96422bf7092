#pragma once
// A thread count and a split threshold for the sweeps for as long as it
// lives; the earlier ones come back after.

#include "core/threads.h"
#include "core/sweepshares.h"

#include <cstdint>

class TThreadSetting {
public:
    TThreadSetting(std::int32_t threads, std::int32_t split_slots)
    {
        SetThreadCount(threads);
        SetSweepSplitSlots(split_slots);
    }
    ~TThreadSetting()
    {
        SetThreadCount(threads_before);
        SetSweepSplitSlots(split_before);
    }
    TThreadSetting(const TThreadSetting&) = delete;
    TThreadSetting& operator=(const TThreadSetting&) = delete;

private:
    std::int32_t threads_before = ThreadCount();
    std::int32_t split_before = SweepSplitSlots();
};
