#pragma once
// Counts the program's heap allocations: the binary that links
// allocationcounter.cpp replaces the global operator new with a counting one.

#include <cstdint>

std::uint64_t AllocationCount();
