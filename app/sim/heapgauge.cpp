#include "app/sim/heapgauge.h"

#include "core/kinematics.h"
#include "app/sim/asan.h"

#include <sys/resource.h>

#if ZOZO_ASAN
#include <cstddef>
// From the sanitizer's allocator interface, whose header g++ 12 does not
// ship; the runtime exports it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

std::int64_t HeapInUseBytes()
{
#if ZOZO_ASAN
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks (the frames' images) are mapped apart from the arena.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

std::int64_t ParticleStoreBytes(const TKinematics& store)
{
    const std::int64_t slots = store.SlotLimit();
    const std::int64_t chunks = (slots + TKinematics::CHUNK - 1) / TKinematics::CHUNK;
    return chunks * static_cast<std::int64_t>(sizeof(TKinematics::Chunk)) + slots * static_cast<std::int64_t>(sizeof(std::int32_t));
}

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
