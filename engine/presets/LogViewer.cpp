/*
 * Collects log entries into a bounded deque from Awake until OnDestroy; the mutex covers both the
 * listener's appends and the copy that Lines hands out.
 */
#include "engine/presets/LogViewer.h"

namespace engine {

std::deque<LogEntry> LogViewer::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogViewer::Awake() {
    listener_ = EngineLog::AddMainThreadListener([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        lines_.push_back(e);
        while (lines_.size() > capacity_) lines_.pop_front();
    });
}

void LogViewer::OnDestroy() {
    if (listener_) EngineLog::RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace engine
