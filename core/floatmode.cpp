/*
 * Writes the SSE control register only when one of the two bits is set; on other processors it
 * just returns false.
 */
#include "core/floatmode.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>

bool ClearFlushToZero()
{
    constexpr unsigned kFlushToZero = 0x8000;
    constexpr unsigned kDenormalsAreZero = 0x0040;
    const unsigned csr = _mm_getcsr();
    if ((csr & (kFlushToZero | kDenormalsAreZero)) == 0)
        return false;
    _mm_setcsr(csr & ~(kFlushToZero | kDenormalsAreZero));
    return true;
}

#else

bool ClearFlushToZero()
{
    return false;
}

#endif
