#pragma once
// The widest vector unit of the processor the program runs on, for the few
// loops built more than once (see physics/gravitysweep.cpp). Every version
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

TVectorUnit BestVectorUnit();
