/*
 * Counts requested collections in one atomic shared by the process; relaxed order suffices because
 * nothing else depends on it.
 */
#include "engine/io/Memory.h"

#include <atomic>

namespace engine::Memory {

namespace {
std::atomic<int> collections{0};
}

void CollectGarbage() { collections.fetch_add(1, std::memory_order_relaxed); }
void WaitForPendingFinalizers() {}
int garbageCollections() { return collections.load(std::memory_order_relaxed); }

}  // namespace engine::Memory
