#pragma once
// ZOZO_ASAN is 1 in a build under AddressSanitizer, whose allocator then
// hands out every block: GCC says so with a macro, clang with a feature.

#if defined(__SANITIZE_ADDRESS__)
#define ZOZO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOZO_ASAN 1
#endif
#endif
#ifndef ZOZO_ASAN
#define ZOZO_ASAN 0
#endif
