#pragma once
// The frame timings the engine measures for render-resolution tuning. A
// caller captures once per frame; each capture after the first records the
// frame that just ended: its CPU time is the real time since the previous
// capture, and its GPU time is 0, because the host's null graphics device
// draws nothing. The newest few timings are kept. Process-wide, main thread
// only, like the profiler's switches.

#include <cstddef>
#include <vector>

namespace engine {

class Host;

struct FrameTiming {
    double cpuFrameTime = 0;  // milliseconds
    double gpuFrameTime = 0;  // milliseconds
};

namespace frameTimings {

inline constexpr size_t kKeptTimings = 4;

void CaptureFrameTimings(const Host& host);
// Up to `count` of the kept timings, newest first.
std::vector<FrameTiming> GetLatestTimings(size_t count);
// No timings and no capture begun (tests and a new process).
void Reset();

}  // namespace frameTimings
}  // namespace engine
