#pragma once
// Moves a point from one position to another over a duration, one frame step
// per call: each call advances the progress by the frame's scaled delta over
// the duration. One curve serves one movement; the progress is never reset.
// Main thread only.

#include "engine/scene/Math.h"

namespace ZendricCore {

class TweenCurve {
public:
    float progress = 0;

    // Steps, then the point at the progress, held at `to` once it passes 1. A
    // duration of 0 or less ends the movement at once.
    engine::Vec3 StepLerp(engine::Vec3 from, engine::Vec3 to, float duration);
    // The same step; the point runs on past `to` once the progress passes 1.
    engine::Vec3 StepLerpUnclamped(engine::Vec3 from, engine::Vec3 to, float duration);

private:
    void Step(float duration);
};

}  // namespace ZendricCore
