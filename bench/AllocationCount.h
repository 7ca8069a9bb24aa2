#pragma once
// Counts the program's heap allocations: it replaces the global allocation
// functions, so a benchmark reads how many allocations a measured loop made.
//
// Include it in exactly one source file of a program (each benchmark program
// here is one file): replacement allocation functions may be defined only once
// and may not be inline.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench::detail {
inline std::atomic<long> allocations{0};
}  // namespace bench::detail

// gcc cannot see that the matching delete is replaced too.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    bench::detail::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

// Allocations made so far by the whole program.
inline long AllocationCount() { return detail::allocations.load(std::memory_order_relaxed); }

}  // namespace bench
