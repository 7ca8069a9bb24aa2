#pragma once
// The tween service: values moved from a start to an end over a duration along
// an easing curve, driven by the host's frame clocks.
//
// Tweens lives on its own root scene object "[Tweens]" (it survives scene
// loads), created on first use. Every tween advances once per frame in the
// service's update, by the frame's scaled delta, or by the unscaled delta when
// the tween is set unscaled, so that at time scale 0 only unscaled tweens move.
// A tween created during a frame first moves in the next one.
//
// Callers hold Tween handles, weak like Ref: a tween that completed or was
// killed reads as inactive and every call on its handle does nothing. A tween
// bound to a target (SetTarget with the target's Life) is dropped without
// callbacks when the target is destroyed, and Kill(target) stops every tween of
// the target. Sequences run their steps one after another; a tween appended to
// a sequence is played by the sequence only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased factor of `elapsed` over `duration` (1 when the duration is 0 or
// less). Not held within 0..1: back and elastic curves overshoot, and elapsed
// times outside the duration give factors outside the curve.
float EaseEvaluate(Ease ease, float elapsed, float duration);
// "Linear", "OutBack", ...; false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

enum class LoopMode {
    Restart,  // every loop runs from the start to the end
    Yoyo,     // odd loops run back from the end to the start
};

struct TweenCore;

// A weak handle to one tween or sequence. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;

    // Exists and has neither completed nor been killed.
    bool active() const;
    bool playing() const;  // active and not paused
    bool isSequence() const;
    float duration() const;  // of one loop, without the delay
    float elapsed() const;   // played time in the current loop
    int completedLoops() const;
    const std::string& id() const;
    bool recyclable() const;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops: how many times it plays; -1 plays without end.
    Tween& SetLoops(int loops, LoopMode mode = LoopMode::Restart);
    // Advance by the unscaled clock, so that the tween ignores the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    // Ties the tween to a target: Tweens::Kill(target) finds it, and it is
    // dropped without callbacks once `life` reads dead.
    Tween& SetTarget(const void* target, std::shared_ptr<Life> life = {});
    // Kept for the library options; completed tweens are always released.
    Tween& SetRecyclable(bool recyclable = true);

    Tween& OnStart(std::function<void()> fn);         // after the delay, once
    Tween& OnUpdate(std::function<void()> fn);        // after every value change
    Tween& OnStepComplete(std::function<void()> fn);  // at the end of every loop
    Tween& OnComplete(std::function<void()> fn);      // once, at the end of the last loop
    Tween& OnKill(std::function<void()> fn);          // once, whenever it stops (after OnComplete)

    void Pause();
    void Play();  // resumes a paused tween
    // Stops the tween; with `complete` it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Sequences only (other tweens log an error): steps run one after another.
    Tween& Append(Tween tween);  // a new step
    Tween& Join(Tween tween);    // plays with the last step
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);

    bool operator==(const Tween& o) const {
        return !core_.owner_before(o.core_) && !o.core_.owner_before(core_);
    }

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> Lock() const;

    std::weak_ptr<TweenCore> core_;
};

class Tweens : public Component {
public:
    static constexpr const char* kRootName = "[Tweens]";

    // The service of the current host, created with its root object on first use.
    static Tweens& Instance();
    static Tweens* Find();

    Tweens();
    ~Tweens() override;

    // Library options; returns the service for further settings.
    Tweens& Init(bool recyclableByDefault = false);
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }
    void SetRecyclableByDefault(bool recyclable) { recyclableByDefault_ = recyclable; }
    bool recyclableByDefault() const { return recyclableByDefault_; }
    // Multiplies the delta of every tween (1 by default).
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Values from a start to an end.
    Tween To(float from, float to, float duration, std::function<void(float)> setter);
    Tween To(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    Tween To(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
    // The start is read from `getter` when the tween starts (after its delay).
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
    Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
    // Changes nothing; completes after `seconds` (a delayed callback with OnComplete).
    Tween Delay(float seconds);
    Tween Sequence();

    // Scene objects (targets of their tweens).
    Tween MoveLocal(SceneObject* object, Vec3 to, float duration);
    Tween Move(SceneObject* object, Vec3 to, float duration);  // world position
    Tween ScaleTo(SceneObject* object, Vec3 to, float duration);
    // Shakes the local position around where it was when the shake starts:
    // `vibrato` changes of direction per second, each turning at most
    // `randomness` degrees away from the opposite of the last one, with offsets
    // up to `strength`; fading lowers the strength to 0 by the end; snapping
    // rounds offsets to whole units. Ends where it started.
    Tween ShakePosition(SceneObject* object, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Stops the tweens of a target / with an id / every tween; returns how many.
    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int activeCount() const;

    void Update() override;

private:
    friend class Tween;
    Tween Add(std::shared_ptr<TweenCore> core);

    std::vector<std::shared_ptr<TweenCore>> tweens_;  // top-level tweens, in creation order
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
    bool recyclableByDefault_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
