#include "framework/util/tween/TweenUtil.h"

#include <algorithm>

namespace ZendricCore::TweenUtil {

void Init() {
    engine::Tweens& service = engine::Tweens::Instance();
    // The set-up hands back the service itself, so setting the capacity on
    // both the result and the library is one call here.
    engine::Tweens& initialised = service.Init();
    initialised.SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void SetRecyclableByDefault() { engine::Tweens::Instance().SetRecyclableByDefault(true); }

void SetRecyclable(engine::Tween& tween) { tween.SetRecyclable(true); }

engine::Vec3 EaseLerp(float time, float start, float duration, engine::Vec3 from, engine::Vec3 to) {
    const float factor = std::clamp(engine::EaseEvaluate(engine::Ease::Linear, time - start, duration), 0.0f, 1.0f);
    return from + (to - from) * factor;
}

engine::Tween CreateSequence() { return engine::Tweens::Instance().Sequence(); }

engine::Tween Append(engine::Tween sequence, engine::Tween tween) {
    sequence.Append(tween);
    return sequence;
}

engine::Tween Play(engine::Tween sequence) {
    sequence.Play();
    return sequence;
}

}  // namespace ZendricCore::TweenUtil
