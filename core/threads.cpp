#include "core/threads.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace {

std::int32_t& Count()
{
    static std::int32_t count = DefaultThreadCount();
    return count;
}

std::unique_ptr<TWorkPool>& Pool()
{
    static std::unique_ptr<TWorkPool> pool;
    return pool;
}

} // namespace

std::int32_t DefaultThreadCount()
{
    // hardware_concurrency may not know, and says 0.
    const auto hardware = static_cast<std::int32_t>(std::thread::hardware_concurrency());
    return std::clamp(hardware, 1, MAX_THREADS);
}

void SetThreadCount(std::int32_t threads)
{
    threads = std::max(threads, 1);
    if (threads == Count())
        return;
    Count() = threads;
    Pool().reset();
}

std::int32_t ThreadCount()
{
    return Count();
}

TWorkPool* SharedPool()
{
    if (Count() == 1)
        return nullptr;
    if (!Pool())
        Pool() = std::make_unique<TWorkPool>(Count());
    return Pool().get();
}
