#pragma once
// Counts the program's heap allocations: every block that malloc, calloc,
// realloc, the aligned forms and operator new hand out, in the binary that
// links allocationcounter.cpp (and only there).

#include <cstdint>

std::uint64_t AllocationCount();
