/*
 * Turns successive readings of the host's real-time clock into a short, newest-first list of frame
 * durations, held in one process-wide state.
 */
#include "engine/runtime/FrameTimings.h"

#include <deque>
#include <optional>

#include "engine/scene/Host.h"

namespace engine::frameTimings {

namespace {

struct State {
    std::optional<double> lastCaptureSeconds;
    std::deque<FrameTiming> newestFirst;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void CaptureFrameTimings(const Host& host) {
    State& s = state();
    const double now = host.realtimeSinceStartup();
    // The first capture has nothing to measure against and only sets the starting point. Captures
    // at 1.000 s and 1.016 s then give one timing of 16 ms.
    if (s.lastCaptureSeconds) {
        // A clock that has not advanced gives 0, not a negative time.
        const double elapsed = now > *s.lastCaptureSeconds ? now - *s.lastCaptureSeconds : 0.0;
        s.newestFirst.push_front(FrameTiming{elapsed * 1000.0, 0.0});
        if (s.newestFirst.size() > kKeptTimings) s.newestFirst.pop_back();
    }
    s.lastCaptureSeconds = now;
}

std::vector<FrameTiming> GetLatestTimings(size_t count) {
    const State& s = state();
    const size_t n = count < s.newestFirst.size() ? count : s.newestFirst.size();
    return std::vector<FrameTiming>(s.newestFirst.begin(), s.newestFirst.begin() + static_cast<std::ptrdiff_t>(n));
}

void Reset() { state() = State{}; }

}  // namespace engine::frameTimings
