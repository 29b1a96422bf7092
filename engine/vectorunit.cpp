/*
 * Asks the processor once, on the first call, for its widest usable vector unit and answers later
 * calls from the static.
 */
#include "engine/vectorunit.h"

TVectorUnit BestVectorUnit()
{
    static const TVectorUnit unit = [] {
        __builtin_cpu_init();
        // All five features belong to x86-64-v4, and code built for that target may use any of
        // them.
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
            __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512cd"))
            return TVectorUnit::AVX512;
        if (__builtin_cpu_supports("avx2"))
            return TVectorUnit::AVX2;
        return TVectorUnit::BASELINE;
    }();
    return unit;
}
