/*
 * Sends the replaced operators new through two helpers that raise one shared counter and take
 * memory from the C library, so that each delete can be a plain free. The count is of requests: a
 * failed one is included, and a delete does not lower it.
 */
#include "sim/allocationcounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic, since Qt may allocate on threads of its own.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size)
{
    // Relaxed is enough: only the total matters, and no other data is ordered by it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // A size of 20 aligned to 16 becomes 32; a size of 0 stays 0 and takes one alignment unit
    // instead.
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align))
        return p;
    throw std::bad_alloc();
}

} // namespace

std::uint64_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

// The array and nothrow forms of the library call these.
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

// free also takes what aligned_alloc returned, so the alignment is not needed here.
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
