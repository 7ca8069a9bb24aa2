/*
 * Keeps one process-wide count for its readers; 0 is accepted, and a refused negative value leaves
 * the earlier count in place.
 */
#include "engine/runtime/FramePacing.h"

#include "engine/log/Log.h"

namespace engine::framePacing {

namespace {

int& count() {
    static int c = 1;
    return c;
}

}  // namespace

int VSyncCount() { return count(); }

void SetVSyncCount(int value) {
    if (value < 0) {
        EngineLog::Error("[FramePacing]SetVSyncCount refused: the count is negative");
        return;
    }
    count() = value;
}

void Reset() { count() = 1; }

}  // namespace engine::framePacing
