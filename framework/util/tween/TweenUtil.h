#pragma once
// The front door to the tween service: its set-up at application start and a
// few of its calls, passed straight through. Main thread only.

#include "engine/anim/Tween.h"
#include "engine/scene/Math.h"

namespace ZendricCore::TweenUtil {

inline constexpr int kTweenCapacity = 1024;
inline constexpr int kSequenceCapacity = 1024;

// Default options, then room for 1024 tweens and 1024 sequences. Runs at every
// enabling of the application.
void Init();
// Every tween made from now on is recyclable.
void SetRecyclableByDefault();
void SetRecyclable(engine::Tween& tween);

// The linear ease of (time - start) over duration, held within 0 to 1, as the
// factor from `from` to `to`; `to` for a duration of 0 or less.
engine::Vec3 EaseLerp(float time, float start, float duration, engine::Vec3 from, engine::Vec3 to);

// A new, empty sequence.
engine::Tween CreateSequence();
engine::Tween Append(engine::Tween sequence, engine::Tween tween);
// Starts the sequence (a sequence plays from the next frame; a paused one resumes).
engine::Tween Play(engine::Tween sequence);

}  // namespace ZendricCore::TweenUtil
