/*
 * Reads allocator totals on request and measures a capture as the difference between two readings
 * of the host's clock. SetRawCaptureEnabled stores the first reading in the shared state;
 * switching off takes the second and passes both to WriteCapture. Nothing is recorded in between,
 * so the log file may be set at any time before the capture ends.
 */
#include "engine/runtime/EngineProfiler.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {
namespace profiler {

namespace {

struct ProfilerState {
    std::filesystem::path logFile;
    bool enabled = false;
    bool capturing = false;
    int captureStartFrame = 0;
    float captureStartTime = 0;
};

ProfilerState& State() {
    static ProfilerState state;
    return state;
}

void WriteCapture(const ProfilerState& st, const FrameTime& now) {
    if (st.logFile.empty()) {
        EngineLog::Error("[Profiler]capture ended with no log file set");
        return;
    }
    std::error_code ec;
    // A failure to create the directory is not reported here; opening the file then fails and
    // gives the error line.
    if (st.logFile.has_parent_path()) std::filesystem::create_directories(st.logFile.parent_path(), ec);
    std::ofstream out(st.logFile, std::ios::binary | std::ios::trunc);
    if (!out) {
        EngineLog::Error("[Profiler]cannot write the capture file " + st.logFile.string());
        return;
    }
    out << "frames " << (now.frameCount - st.captureStartFrame) << "\n"
        << "seconds " << (now.time - st.captureStartTime) << "\n";
    if (!out) EngineLog::Error("[Profiler]cannot write the capture file " + st.logFile.string());
}

}  // namespace

MemoryFigures ReadMemoryFigures() {
    const struct mallinfo2 info = mallinfo2();
    MemoryFigures figures;
    // hblkhd counts blocks mapped outside the arena, so it goes into both totals. With arena 100,
    // hblkhd 50 and uordblks 70, 150 bytes are reserved and 120 allocated.
    figures.totalReservedBytes = info.arena + info.hblkhd;
    figures.totalAllocatedBytes = info.uordblks + info.hblkhd;
    figures.totalUnusedReservedBytes = info.fordblks;
    figures.heapSizeBytes = info.arena;
    figures.heapUsedBytes = info.uordblks;
    return figures;
}

void SetLogFile(std::filesystem::path file) { State().logFile = std::move(file); }
const std::filesystem::path& LogFile() { return State().logFile; }
void SetEnabled(bool on) { State().enabled = on; }
bool Enabled() { return State().enabled; }

void SetRawCaptureEnabled(Host& host, bool on) {
    ProfilerState& st = State();
    // Repeating the current setting does nothing, so a second "on" keeps the first start point.
    if (on == st.capturing) return;
    st.capturing = on;
    if (on) {
        st.captureStartFrame = host.time().frameCount;
        st.captureStartTime = host.time().time;
        return;
    }
    WriteCapture(st, host.time());
}

bool RawCaptureEnabled() { return State().capturing; }

// A capture still running is dropped without being written.
void Reset() { State() = ProfilerState{}; }

}  // namespace profiler
}  // namespace engine
