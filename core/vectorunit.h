#pragma once
// The widest vector unit of the processor the program runs on, for the few
// loops built more than once (the sweeps of core/sweep.h). Every version
// computes the same bits: only the number of lanes differs.

#if defined(__clang__)
// clang 14 takes no vector width in a target attribute: a clang build (the
// fuzz build) makes every version a baseline one.
#define ZOZO_TARGET_AVX2
#define ZOZO_TARGET_AVX512
#else
#define ZOZO_TARGET_AVX2 __attribute__((target("avx2")))
#define ZOZO_TARGET_AVX512 __attribute__((target("arch=x86-64-v4,prefer-vector-width=512")))
#endif

enum class TVectorUnit { BASELINE, AVX2, AVX512 };

// The widest the processor has; or the one that the environment variable
// ZOZO_VECTOR_UNIT names (baseline, avx2 or avx512), so that each version
// can be checked to play the same game, as long as the processor has it.
// Asks the processor and the environment at every call: a game asks once,
// as its context is made (core/sweepsettings.h).
TVectorUnit BestVectorUnit();
// "baseline", "avx2" or "avx512".
const char* VectorUnitName(TVectorUnit unit);

// Builds the function template `name` (given params, called with args) once
// per vector unit, and name##On(unit, ...) that calls the version for unit.
// The versions are in the including file's unnamed namespace.
#define ZOZO_MULTIVERSION(name, params, args)                                                                      \
    void name##Baseline params { name args; }                                                                  \
    ZOZO_TARGET_AVX2 void name##Avx2 params { name args; }                                                     \
    ZOZO_TARGET_AVX512 void name##Avx512 params { name args; }                                                 \
    void name##On(TVectorUnit unit, auto&&... a)                                                               \
    {                                                                                                          \
        switch (unit) {                                                                                        \
        case TVectorUnit::AVX512:                                                                              \
            return name##Avx512(a...);                                                                         \
        case TVectorUnit::AVX2:                                                                                \
            return name##Avx2(a...);                                                                           \
        case TVectorUnit::BASELINE:                                                                            \
            break;                                                                                             \
        }                                                                                                      \
        name##Baseline(a...);                                                                                  \
    }
