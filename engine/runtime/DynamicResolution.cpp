/*
 * Keeps one process-wide pair of factors; a resize replaces both together or, when refused, leaves
 * the earlier pair in place.
 */
#include "engine/runtime/DynamicResolution.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::dynamicResolution {

namespace {

struct Factors {
    float width = 1;
    float height = 1;
};

Factors& factors() {
    static Factors f;
    return f;
}

}  // namespace

float WidthScaleFactor() { return factors().width; }
float HeightScaleFactor() { return factors().height; }

void ResizeBuffers(float widthScale, float heightScale) {
    // Written so that NaN fails too.
    if (!(widthScale > 0) || !(heightScale > 0)) {
        EngineLog::Error("[DynamicResolution]ResizeBuffers refused: a scale factor is not above 0");
        return;
    }
    // Only the upper end still needs a limit here: a request for (1.5, 0.5) is stored as (1, 0.5).
    factors() = Factors{std::min(widthScale, 1.0f), std::min(heightScale, 1.0f)};
}

void Reset() { factors() = Factors{}; }

}  // namespace engine::dynamicResolution
