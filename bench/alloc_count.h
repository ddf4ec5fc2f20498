// The heap allocations the benchmark program has made so far: the program
// replaces operator new to count them, so that a benchmark can report the
// allocations of its steps once warm.
#pragma once

#include <cstdint>

namespace bench {

int64_t alloc_count();

}  // namespace bench
