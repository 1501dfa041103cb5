// Counts the heap allocations of the benchmarks' process.
#pragma once

#include <cstdint>

namespace bench {

/// On this thread, since it started.
std::int64_t AllocationCount();

}  // namespace bench
