/*
 * Asks the processor for its widest unit, then lets an environment variable choose one no wider by
 * name.
 */
#include "core/vectorunit.h"

#include <cstdlib>
#include <string_view>

namespace {

TVectorUnit WidestUnit()
{
    __builtin_cpu_init();
    // ZOZO_TARGET_AVX512 builds for x86-64-v4, which takes in all five: with one missing, its code
    // could fault.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512cd"))
        return TVectorUnit::AVX512;
    if (__builtin_cpu_supports("avx2"))
        return TVectorUnit::AVX2;
    return TVectorUnit::BASELINE;
}

} // namespace

TVectorUnit BestVectorUnit()
{
    const TVectorUnit widest = WidestUnit();
    const char* forced = std::getenv("ZOZO_VECTOR_UNIT");
    // The <= needs the enumerators ordered from narrowest to widest. avx512 forced where widest is
    // AVX2 matches nothing, and widest is returned.
    for (TVectorUnit u : {TVectorUnit::BASELINE, TVectorUnit::AVX2, TVectorUnit::AVX512})
        if (forced && std::string_view(forced) == VectorUnitName(u) && u <= widest)
            return u;
    return widest;
}

const char* VectorUnitName(TVectorUnit unit)
{
    switch (unit) {
    case TVectorUnit::AVX512:
        return "avx512";
    case TVectorUnit::AVX2:
        return "avx2";
    case TVectorUnit::BASELINE:
        break;
    }
    return "baseline";
}
