#pragma once
// The runtime's memory services that the client asks for around unloading
// assets. Memory here is freed as soon as its last owner lets go, so a
// collection has nothing left to do; the calls are counted so that callers
// can be checked for asking.

namespace engine::Memory {

// A full collection of unreachable memory.
void CollectGarbage();
// Waits until pending finalizers have run.
void WaitForPendingFinalizers();
// Collections asked for since the process started.
int garbageCollections();

}  // namespace engine::Memory
