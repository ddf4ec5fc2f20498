/*
 * Global operator new bumps one atomic counter before calling malloc; alloc_count reads that
 * running total, which frees never lower.
 */
#include "alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> g_allocs{0};
}  // namespace

// Counts every allocation of this program.
void* operator new(std::size_t n) {
  ++g_allocs;
  // malloc(0) may return null, which would throw here, so zero becomes one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace bench {

int64_t alloc_count() {
  return g_allocs;
}

}  // namespace bench
