#include "app/sim/allocationcounter.h"
#include "app/sim/asan.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

// Qt takes most of its memory with malloc (strings, painter state), not
// with operator new, so counting operator new alone would miss it. The
// binary that links this file counts every block the C allocator hands out;
// operator new takes its blocks from malloc, so it is counted there once.

namespace {

// Atomic, since Qt may allocate on threads of its own. Constant-initialized:
// the dynamic loader allocates before any constructor runs.
std::atomic<std::uint64_t> allocations{0};

void Count()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

std::uint64_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

#if ZOZO_ASAN

// AddressSanitizer has its own allocator, which replaces malloc and operator
// new alike; it calls a hook for every block it hands out. (GCC ships no
// header for it.)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void CountBlock(const volatile void*, std::size_t)
{
    Count();
}

void IgnoreFree(const volatile void*) {}

// Both hooks are needed: the sanitizer takes neither without the other.
[[maybe_unused]] const int hooks_installed = __sanitizer_install_malloc_and_free_hooks(CountBlock, IgnoreFree);

} // namespace

#else

// glibc's own allocator under its internal names. Defining malloc in the
// program puts it before glibc's for every library, Qt's included; free
// stays glibc's, since the blocks are glibc's.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count();
    return __libc_calloc(count, size);
}

// A realloc to size 0 frees; any other may hand out a new block.
void* realloc(void* p, std::size_t size) noexcept
{
    if (size != 0)
        Count();
    return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *result = p;
    return 0;
}
}

#endif
