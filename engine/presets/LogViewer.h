#pragma once
// The on-device log viewer. Headless, it keeps the most recent log lines and
// the settings the client gives it (visibility through its object's active
// flag, and the number of circles the open gesture needs).

#include <deque>
#include <mutex>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class LogViewer : public Cloneable<LogViewer> {
public:
    LogViewer() = default;
    LogViewer(const LogViewer& other) : Cloneable<LogViewer>(other), circleCount_(other.circleCount_), capacity_(other.capacity_) {}

    int circleCount() const { return circleCount_; }
    void SetCircleCount(int n) { circleCount_ = n; }
    size_t capacity() const { return capacity_; }
    void SetCapacity(size_t n) { capacity_ = n; }
    // The kept lines, oldest first.
    std::deque<LogEntry> Lines() const;

    void Awake() override;
    void OnDestroy() override;

private:
    int circleCount_ = 10;
    size_t capacity_ = 500;
    int listener_ = 0;
    mutable std::mutex mutex_;
    std::deque<LogEntry> lines_;
};

}  // namespace engine
