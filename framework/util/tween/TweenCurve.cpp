#include "framework/util/tween/TweenCurve.h"

#include <algorithm>

#include "engine/scene/Host.h"

namespace ZendricCore {

void TweenCurve::Step(float duration) {
    if (duration <= 0) {
        // No time to spend: the movement is over, and the progress must not become infinite or NaN.
        progress = std::max(progress, 1.0f);
        return;
    }
    const engine::Host* host = engine::Host::TryCurrent();
    progress += (host ? host->time().deltaTime : 0.0f) / duration;
}

engine::Vec3 TweenCurve::StepLerp(engine::Vec3 from, engine::Vec3 to, float duration) {
    Step(duration);
    return from + (to - from) * std::clamp(progress, 0.0f, 1.0f);
}

engine::Vec3 TweenCurve::StepLerpUnclamped(engine::Vec3 from, engine::Vec3 to, float duration) {
    Step(duration);
    return from + (to - from) * progress;
}

}  // namespace ZendricCore
