#pragma once
// The engine's profiler and memory statistics, as the developer tools read them.
//
// Memory figures are the process's own: the allocator's reserved and used bytes
// stand for the engine's totals, the same pair for the managed heap (one heap
// here). The profiler keeps a log file, an enabled switch and a raw-capture
// switch; while the capture is on, the frames that pass are written to the log
// file when the capture ends (one line a frame count and the scaled time spent).
// A file that cannot be written is reported with an error line, never thrown.
// Called on the main thread only.

#include <cstdint>
#include <filesystem>

namespace engine {

class Host;

struct MemoryFigures {
    uint64_t totalReservedBytes = 0;
    uint64_t totalAllocatedBytes = 0;
    uint64_t totalUnusedReservedBytes = 0;
    uint64_t heapSizeBytes = 0;
    uint64_t heapUsedBytes = 0;
};

namespace profiler {

MemoryFigures ReadMemoryFigures();

void SetLogFile(std::filesystem::path file);
const std::filesystem::path& LogFile();
void SetEnabled(bool on);
bool Enabled();
// Starting a capture notes the host's frame and time; ending it writes them out.
void SetRawCaptureEnabled(Host& host, bool on);
bool RawCaptureEnabled();
// Back to off with no file (tests and a new process).
void Reset();

}  // namespace profiler
}  // namespace engine
