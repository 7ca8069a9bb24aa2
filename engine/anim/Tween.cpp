/*
 * Animates values over time through a service component that owns the running tweens, while
 * callers hold weak handles to them. The factory methods build a TweenCore and register it with
 * Add; each Update then passes a frame delta to StepCore, which handles delay, loops,
 * interpolation and callbacks. A sequence is a core whose steps own other cores: adopting one sets
 * its parent, after which the service lets go of it and the sequence drives it. Callbacks can
 * kill, complete or create tweens at nearly any point, so the code sets its flags before calling
 * out, iterates over copies and tests `finished` afterwards. Finished cores are erased at the end
 * of Update.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"

namespace engine {

// ---- easing ----

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// Time differences below this count as reached, so that sums of float frame
// deltas end a tween on the frame its duration says.
constexpr double kTimeEpsilon = 1e-5;

// Four parabolas with the same curvature, each shifted to its own low point and raised so that it
// meets its neighbours at 1. At t = 1 the last one gives 7.5625 * (0.375 / 2.75)^2 + 0.984375 =
// 0.140625 + 0.984375, which is 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Maps progress 0..1 to eased progress. The InOut curves squeeze the In shape into the first half
// and its mirror image into the second: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75. Progress
// is not clamped here.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at the start rather than 0, so the
            // exponential curves pin their ends.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps rounding, or progress slightly outside 0..1, from giving a negative
            // square root and so a NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
        case Ease::InBack:
            // The Back curves leave the 0..1 range on purpose: InBack gives about -0.088 at 0.5
            // and OutBack about 1.088. Setters must accept values outside the span between start
            // and target.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            // The exact ends matter because the decaying sine does not reach 0 or 1 precisely by
            // itself.
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

struct EaseEntry {
    Ease ease;
    const char* name;
};
// Serves both directions, parsing and naming. An ease missing from this table cannot be parsed and
// is reported as "Linear".
constexpr EaseEntry kEaseNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

float EaseEvaluate(Ease ease, float elapsed, float duration) {
    // Avoids a division by zero and puts a tween without duration straight at its target.
    if (duration <= 0) return 1;
    return Curve(ease, elapsed / duration);
}

// Matches the whole name with its exact case; `out` keeps its value when nothing matches.
bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& e : kEaseNames) {
        if (name == e.name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

const char* EaseName(Ease ease) {
    for (const auto& e : kEaseNames) {
        if (e.ease == ease) return e.name;
    }
    return "Linear";
}

// ---- tween state ----

struct TweenCore {
    // A Value core interpolates or runs `custom`; a Sequence core uses only its steps for
    // playback. Both share the settings, callbacks and loop state below.
    enum class Kind { Value, Sequence };
    Kind kind = Kind::Value;

    // Value tweens: up to four components.
    int dims = 1;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    std::function<void(float*)> getter;  // reads the start when the tween starts
    std::function<void(const float*)> setter;
    // Once true, the getter is not called again. ResetCore leaves it set, so a tween replayed by a
    // looping sequence starts from the value it read the first time.
    bool fromCaptured = false;
    // Replaces the interpolation (shakes): called with the loop time.
    std::function<void(TweenCore&, double)> custom;

    // Settings
    double duration = 0;
    // The configured delay; `delayLeft` is the part still to wait, and ResetCore refills it from
    // here.
    double delay = 0;
    Ease ease = Ease::Linear;
    // Total number of plays; a negative value means endless.
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool recyclable = false;
    std::string id;
    // Only compared as an address, never dereferenced, so it may outlive the object it names.
    const void* target = nullptr;
    std::weak_ptr<Life> life;
    // Tells a tween that was never tied to an object from one whose object has gone; an empty
    // `life` looks the same in both cases.
    bool hasLife = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State
    double delayLeft = 0;
    // Seconds into the current loop of a Value tween; a sequence keeps its position in `stepIndex`
    // and `stepTime` instead.
    double elapsed = 0;
    int loopIndex = 0;
    bool started = false;
    bool paused = false;
    bool finished = false;
    // Update skips a tween in the frame that created it, so it does not receive a delta for time
    // before it existed.
    int createdFrame = 0;
    // Non-null once a sequence has adopted the tween. The service then neither advances, kills nor
    // counts it by itself.
    TweenCore* parent = nullptr;

    // Sequences
    struct Step {
        // Items of one step play side by side, and the longest of them or the interval sets the
        // step's length.
        std::vector<std::shared_ptr<TweenCore>> items;
        std::function<void()> callback;
        double interval = 0;
        bool isCallback = false;
    };
    std::vector<Step> steps;
    size_t stepIndex = 0;
    double stepTime = 0;

    bool TargetGone() const {
        if (!hasLife) return false;
        auto l = life.lock();
        return !l || !l->alive;
    }
};

namespace {

// Declared ahead because the two functions call each other: a sequence's length depends on its
// items, which may be sequences too.
double ItemTotal(const TweenCore& c);

// Length of one loop without the tween's own delay. Steps follow one another, so their lengths add
// up, and callbacks take no time.
double LoopDuration(const TweenCore& c) {
    if (c.kind == TweenCore::Kind::Value) return c.duration;
    double total = 0;
    for (const auto& s : c.steps) {
        if (s.isCallback) continue;
        double d = s.interval;
        for (const auto& item : s.items) d = std::max(d, ItemTotal(*item));
        total += d;
    }
    return total;
}

// One step of a sequence holds an item for its delay and all its loops (one loop when endless).
double ItemTotal(const TweenCore& c) {
    // A tween with delay 0.5, duration 1 and 2 loops takes 2.5 s. The max turns the -1 of an
    // endless tween into one loop, which keeps the step finite.
    return c.delay + LoopDuration(c) * std::max(1, c.loops);
}

double StepDuration(const TweenCore::Step& s) {
    double d = s.interval;
    for (const auto& item : s.items) d = std::max(d, ItemTotal(*item));
    return d;
}

// Runs a user callback; an exception is logged and the tween goes on.
void RunCallback(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    Host::Guard(std::string("[Tweens] ") + what, copy);
}

void Finish(TweenCore& c, bool completed) {
    if (c.finished) return;
    // Set before the callbacks run, so a Kill from inside OnComplete or OnKill finds the tween
    // finished and does nothing. OnKill follows both completion and a plain kill.
    c.finished = true;
    if (completed) RunCallback(c.onComplete, "OnComplete");
    RunCallback(c.onKill, "OnKill");
}

void ApplyValue(TweenCore& c, double t) {
    if (!c.setter && !c.custom) return;
    // Odd yoyo loops run the local time backwards: with a duration of 2, t = 0.5 in the second
    // loop becomes 1.5. The ease curve is thereby retraced rather than applied anew.
    const bool backwards = c.loopMode == LoopMode::Yoyo && (c.loopIndex % 2) == 1;
    const double local = backwards ? c.duration - t : t;
    if (c.custom) {
        c.custom(c, local);
    } else {
        const float f = EaseEvaluate(c.ease, static_cast<float>(local), static_cast<float>(c.duration));
        float v[4];
        for (int i = 0; i < c.dims; ++i) v[i] = c.from[i] + (c.to[i] - c.from[i]) * f;
        c.setter(v);
    }
    RunCallback(c.onUpdate, "OnUpdate");
}

void StartCore(TweenCore& c) {
    c.started = true;
    // The start is read here and not at creation, so a delayed or queued tween departs from where
    // the value is by then. It happens before OnStart, so changes made by that callback do not
    // alter the captured start.
    if (c.kind == TweenCore::Kind::Value && c.getter && !c.fromCaptured) {
        c.getter(c.from);
        c.fromCaptured = true;
    }
    RunCallback(c.onStart, "OnStart");
}

// Rewinds a tween and, through its steps, everything nested in it, so that a sequence can play its
// next loop. The delay counts again; settings and captured start values stay.
void ResetCore(TweenCore& c) {
    c.started = false;
    c.finished = false;
    c.elapsed = 0;
    c.loopIndex = 0;
    c.delayLeft = c.delay;
    c.stepIndex = 0;
    c.stepTime = 0;
    for (auto& s : c.steps) {
        for (auto& item : s.items) ResetCore(*item);
    }
}

bool StepCore(TweenCore& c, double dt);

// Plays the steps of one loop of a sequence; returns whether the loop ended, and
// leaves in `dt` the time past its end.
bool StepSequenceLoop(TweenCore& c, double& dt) {
    while (c.stepIndex < c.steps.size()) {
        auto& s = c.steps[c.stepIndex];
        if (s.isCallback) {
            // Moved on before the callback runs. If the callback completes the sequence, the
            // nested run continues with the next step and does not call this one again.
            ++c.stepIndex;
            RunCallback(s.callback, "sequence callback");
            if (c.finished) return false;
            continue;
        }
        const double stepDuration = StepDuration(s);
        const double before = c.stepTime;
        c.stepTime += dt;
        // The items get only the part of `dt` that falls inside this step. With a step of 1 s, 0.9
        // s played and dt = 0.3, they get 0.1 and the remaining 0.2 goes to the next step.
        const double share = std::min(dt, std::max(0.0, stepDuration - before));
        auto items = s.items;  // callbacks may change the sequence
        for (auto& item : items) {
            if (!item->finished) StepCore(*item, share);
            // An item's callback may have killed or completed the whole sequence; going on would
            // play steps of a finished tween.
            if (c.finished) return false;
        }
        if (c.stepTime + kTimeEpsilon < stepDuration) return false;
        // The step is over: endless items stop at the end of their loop.
        for (auto& item : items) {
            if (!item->finished) {
                // An item that did not get to start still reads its start value and sends OnStart
                // before it is put at its end.
                if (!item->started) StartCore(*item);
                ApplyValue(*item, LoopDuration(*item));
                Finish(*item, true);
            }
        }
        // The surplus carries over, so a long frame can pass through several short steps without
        // losing time.
        dt = std::max(0.0, c.stepTime - stepDuration);
        c.stepTime = 0;
        ++c.stepIndex;
    }
    return true;
}

// Advances a tween by dt seconds; returns whether it has finished.
bool StepCore(TweenCore& c, double dt) {
    if (c.finished) return true;
    if (!c.started) {
        if (c.delayLeft > 0) {
            c.delayLeft -= dt;
            // Time beyond the delay is used at once: with 0.1 left and dt = 0.25, the tween starts
            // and plays 0.15. The delay is waited for once, not before every loop.
            if (c.delayLeft > kTimeEpsilon) return false;
            dt = std::max(0.0, -c.delayLeft);
            c.delayLeft = 0;
        }
        StartCore(c);
        // OnStart may have killed the tween.
        if (c.finished) return true;
    }

    if (c.kind == TweenCore::Kind::Sequence) {
        // Bounds the loops handled in one call, so a very short endless sequence cannot hold up
        // the frame indefinitely.
        for (int guard = 0; guard < 100000; ++guard) {
            if (!StepSequenceLoop(c, dt)) return c.finished;
            RunCallback(c.onStepComplete, "OnStepComplete");
            if (c.finished) return true;
            const bool last = c.loops >= 0 && c.loopIndex >= c.loops - 1;
            // A sequence without length uses up no time, so an endless one would never leave this
            // loop; it ends after one pass instead.
            if (last || LoopDuration(c) <= 0) {
                Finish(c, true);
                return true;
            }
            ++c.loopIndex;
            c.stepIndex = 0;
            c.stepTime = 0;
            // Items finished in the previous loop would be skipped by StepSequenceLoop unless they
            // are rewound.
            for (auto& s : c.steps) {
                for (auto& item : s.items) ResetCore(*item);
            }
        }
        return c.finished;
    }

    c.elapsed += dt;
    // One call can cover several loops. With duration 1, 3 loops and dt = 2.5, the first two end
    // in turn, 0.5 s is left, and the third is applied at 0.5.
    for (int guard = 0; guard < 100000; ++guard) {
        const bool last = c.loops >= 0 && c.loopIndex >= c.loops - 1;
        if (c.duration > 0 && c.elapsed + kTimeEpsilon < c.duration) {
            ApplyValue(c, c.elapsed);
            return c.finished;
        }
        // Applies the exact end of every loop, so the value lands on its target however the frame
        // deltas fall.
        ApplyValue(c, c.duration);
        if (c.finished) return true;
        RunCallback(c.onStepComplete, "OnStepComplete");
        if (c.finished) return true;
        if (last || c.duration <= 0) {
            Finish(c, true);
            return true;
        }
        c.elapsed = std::max(0.0, c.elapsed - c.duration);
        ++c.loopIndex;
    }
    return c.finished;
}

// Plays the rest of the tween at once; an endless tween ends with its current loop.
void CompleteNow(TweenCore& c) {
    if (c.finished) return;
    // Turns an endless tween into a finite one; the remaining time below could not be computed
    // from a count of -1.
    if (c.loops < 0) c.loops = c.loopIndex + 1;
    c.delayLeft = 0;
    // Covers every loop not yet finished, plus a second so that rounding cannot leave it just
    // short. With duration 2, 3 loops and the second one playing, this is 2 * 2 + 1 = 5. The part
    // already played only adds to the surplus.
    const double rest = LoopDuration(c) * (c.loops - c.loopIndex) + 1.0;
    StepCore(c, rest);
    // Has no effect when StepCore already finished the tween; it covers the case where the loop
    // bound stopped it first.
    Finish(c, true);
}

// Converts between the public value types and the float arrays of TweenCore, so one interpolation
// path serves one, two and three components.
template <int N, typename V>
void ToArray(const V& v, float* out);
template <>
void ToArray<1, float>(const float& v, float* out) {
    out[0] = v;
}
template <>
void ToArray<2, Vec2>(const Vec2& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
}
template <>
void ToArray<3, Vec3>(const Vec3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
float FromArray1(const float* v) {
    return v[0];
}
Vec2 FromArray2(const float* v) {
    return {v[0], v[1]};
}
Vec3 FromArray3(const float* v) {
    return {v[0], v[1], v[2]};
}

// The service registers itself here in its constructor and clears the pointer in its destructor;
// Find decides whether it may be used.
Tweens* g_tweens = nullptr;

}  // namespace

// ---- handle ----

std::shared_ptr<TweenCore> Tween::Lock() const {
    // Treats a finished tween like an expired one, so setters and controls on an old handle do
    // nothing. The queries that lock `core_` directly still answer for a finished tween while
    // something holds its core.
    auto c = core_.lock();
    if (c && c->finished) return nullptr;
    return c;
}

bool Tween::active() const {
    auto c = Lock();
    return c && !c->TargetGone();
}
bool Tween::playing() const {
    auto c = Lock();
    return c && !c->paused && !c->TargetGone();
}
bool Tween::isSequence() const {
    auto c = core_.lock();
    return c && c->kind == TweenCore::Kind::Sequence;
}
float Tween::duration() const {
    auto c = core_.lock();
    // Length of one loop, without the delay and the loop count.
    return c ? static_cast<float>(LoopDuration(*c)) : 0.0f;
}
float Tween::elapsed() const {
    auto c = core_.lock();
    if (!c) return 0;
    // Limited to the duration, as the frame that ends a tween usually runs a little past it.
    if (c->kind == TweenCore::Kind::Value) return static_cast<float>(std::min(c->elapsed, c->duration));
    double t = c->stepTime;
    // Adds the steps already played to the time in the current one: after a 1 s step and a
    // callback, 0.5 s into the third step gives 1.5.
    for (size_t i = 0; i < c->stepIndex && i < c->steps.size(); ++i) {
        if (!c->steps[i].isCallback) t += StepDuration(c->steps[i]);
    }
    return static_cast<float>(t);
}
int Tween::completedLoops() const {
    auto c = core_.lock();
    if (!c) return 0;
    return c->finished ? std::max(1, c->loops < 0 ? c->loopIndex + 1 : c->loops) : c->loopIndex;
}
const std::string& Tween::id() const {
    static const std::string kEmpty;
    auto c = core_.lock();
    return c ? c->id : kEmpty;
}

bool Tween::recyclable() const {
    auto c = core_.lock();
    return c && c->recyclable;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started. Both fields are set because Add has already copied the
    // delay into `delayLeft`.
    if (auto c = Lock(); c && !c->started) c->delay = c->delayLeft = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopMode mode) {
    if (auto c = Lock()) {
        // Every negative count becomes -1, the endless marker, and 0 becomes 1, since a tween
        // plays at least once.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopMode = mode;
        if (c->kind == TweenCore::Kind::Sequence && mode == LoopMode::Yoyo) {
            EngineLog::Warning("[Tweens] a sequence cannot play back and forth; its loops restart");
            c->loopMode = LoopMode::Restart;
        }
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto c = Lock()) c->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (auto c = Lock()) c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target, std::shared_ptr<Life> life) {
    if (auto c = Lock()) {
        c->target = target;
        // A null life leaves the tween independent of any object. The core keeps only a weak
        // reference, so it does not prolong the target's life.
        c->hasLife = life != nullptr;
        c->life = life;
    }
    return *this;
}
Tween& Tween::SetRecyclable(bool recyclable) {
    if (auto c = Lock()) c->recyclable = recyclable;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto c = Lock()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = Lock()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto c = Lock()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = Lock()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto c = Lock()) c->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (auto c = Lock()) c->paused = true;
}
void Tween::Play() {
    if (auto c = Lock()) c->paused = false;
}

void Tween::Kill(bool complete) {
    auto c = Lock();
    if (!c) return;
    if (c->TargetGone()) {
        // Callbacks are likely to use the object that has gone, so none are called; Update drops
        // such tweens the same way.
        c->finished = true;  // its target went away: no callbacks
    } else if (complete) {
        CompleteNow(*c);
    } else {
        Finish(*c, false);
    }
}

namespace {
// Steps can be added only before the sequence starts, because the position and the durations of
// running steps are worked out from this list. A finished or expired handle gives null without a
// log entry.
std::shared_ptr<TweenCore> LockSequence(const std::weak_ptr<TweenCore>& weak, const char* what) {
    auto c = weak.lock();
    if (!c || c->finished) return nullptr;
    if (c->kind != TweenCore::Kind::Sequence) {
        EngineLog::Error(std::string("[Tweens] ") + what + " needs a sequence");
        return nullptr;
    }
    if (c->started) {
        EngineLog::Error(std::string("[Tweens] ") + what + ": the sequence has already started");
        return nullptr;
    }
    return c;
}

// Moves a tween from the service's list into a sequence.
bool Adopt(TweenCore& seq, const std::shared_ptr<TweenCore>& core, const char* what) {
    if (!core || core->finished) {
        EngineLog::Error(std::string("[Tweens] ") + what + ": the tween is no longer active");
        return false;
    }
    // Refuses the sequence itself, a tween that belongs to a sequence and one that is already
    // running, since two drivers would advance it twice.
    if (core.get() == &seq || core->parent || core->started) {
        EngineLog::Error(std::string("[Tweens] ") + what + ": the tween already plays elsewhere");
        return false;
    }
    // From here on Update skips the tween and erases it from the service's list; the step's shared
    // pointer keeps it alive.
    core->parent = &seq;
    return true;
}
}  // namespace

Tween& Tween::Append(Tween tween) {
    auto seq = LockSequence(core_, "Append");
    auto item = tween.core_.lock();
    // The sequence is tested first, so when it cannot take steps the tween is not adopted and goes
    // on by itself.
    if (seq && Adopt(*seq, item, "Append")) {
        TweenCore::Step step;
        step.items.push_back(item);
        seq->steps.push_back(std::move(step));
    }
    return *this;
}

Tween& Tween::Join(Tween tween) {
    auto seq = LockSequence(core_, "Join");
    auto item = tween.core_.lock();
    if (seq && Adopt(*seq, item, "Join")) {
        // Joins the latest step, so the tween starts together with it: after Append of 1 s and
        // Join of 2 s, the next appended step begins at 2 s. A callback step cannot hold items, so
        // a new step is opened behind it. After an interval the tween runs alongside that
        // interval.
        if (seq->steps.empty() || seq->steps.back().isCallback) seq->steps.emplace_back();
        seq->steps.back().items.push_back(item);
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto seq = LockSequence(core_, "AppendInterval")) {
        TweenCore::Step step;
        step.interval = std::max(0.0f, seconds);
        seq->steps.push_back(std::move(step));
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    if (auto seq = LockSequence(core_, "AppendCallback")) {
        TweenCore::Step step;
        step.isCallback = true;
        step.callback = std::move(fn);
        seq->steps.push_back(std::move(step));
    }
    return *this;
}

// ---- service ----

Tweens* Tweens::Find() {
    Host* host = Host::TryCurrent();
    // A service that belongs to another host is not returned, nor is one that is no longer alive.
    if (!g_tweens || !host || !g_tweens->alive() || &g_tweens->owner()->host() != host) return nullptr;
    return g_tweens;
}

Tweens& Tweens::Instance() {
    if (Tweens* t = Find()) return *t;
    Host& host = Host::Current();
    SceneObject* root = host.CreateObject(kRootName);
    // Lets the service and its running tweens survive a scene change. Adding the component runs
    // the constructor, which makes Find succeed from then on.
    root->MarkSurviveSceneLoad();
    return *root->AddComponent<Tweens>();
}

Tweens::Tweens() {
    g_tweens = this;
}

Tweens::~Tweens() {
    // A newer service may have registered in the meantime, and its pointer must stay.
    if (g_tweens == this) g_tweens = nullptr;
}

Tweens& Tweens::Init(bool recyclableByDefault) {
    recyclableByDefault_ = recyclableByDefault;
    return *this;
}

void Tweens::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(0, tweens);
    sequenceCapacity_ = std::max(0, sequences);
    // Reserves memory only; Add goes on accepting tweens beyond these numbers.
    tweens_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    // The service may be used before it has an owner, in which case the current host supplies the
    // frame number, or 0 if there is none.
    Host* host = owner() ? &owner()->host() : Host::TryCurrent();
    core->createdFrame = host ? host->time().frameCount : 0;
    core->recyclable = recyclableByDefault_;
    core->delayLeft = core->delay;
    tweens_.push_back(core);
    return Tween(core);
}

namespace {
template <int N, typename V>
std::shared_ptr<TweenCore> MakeValue(V from, V to, float duration, std::function<void(V)> setter,
                                     V (*read)(const float*)) {
    auto c = std::make_shared<TweenCore>();
    c->dims = N;
    ToArray<N, V>(from, c->from);
    ToArray<N, V>(to, c->to);
    c->fromCaptured = true;
    c->duration = std::max(0.0f, duration);
    // `read` turns the interpolated array back into the caller's type. Without a setter the core's
    // setter stays empty too, so ApplyValue has nothing to call.
    if (setter) c->setter = [setter = std::move(setter), read](const float* v) { setter(read(v)); };
    return c;
}

template <int N, typename V>
std::shared_ptr<TweenCore> MakeGetter(std::function<V()> getter, std::function<void(V)> setter, V to,
                                      float duration, V (*read)(const float*)) {
    // The target stands in for the start until the getter runs. Without a getter it remains the
    // start, so the tween holds the target value throughout.
    auto c = MakeValue<N, V>(to, to, duration, std::move(setter), read);
    c->fromCaptured = false;
    if (getter) {
        c->getter = [getter = std::move(getter)](float* out) { ToArray<N, V>(getter(), out); };
    } else {
        c->fromCaptured = true;
    }
    return c;
}
}  // namespace

Tween Tweens::To(float from, float to, float duration, std::function<void(float)> setter) {
    return Add(MakeValue<1, float>(from, to, duration, std::move(setter), &FromArray1));
}
Tween Tweens::To(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    return Add(MakeValue<2, Vec2>(from, to, duration, std::move(setter), &FromArray2));
}
Tween Tweens::To(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    return Add(MakeValue<3, Vec3>(from, to, duration, std::move(setter), &FromArray3));
}
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Add(MakeGetter<1, float>(std::move(getter), std::move(setter), to, duration, &FromArray1));
}
Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
    return Add(MakeGetter<2, Vec2>(std::move(getter), std::move(setter), to, duration, &FromArray2));
}
Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration) {
    return Add(MakeGetter<3, Vec3>(std::move(getter), std::move(setter), to, duration, &FromArray3));
}

Tween Tweens::Delay(float seconds) {
    // Has neither setter nor getter and only lets time pass, which makes it useful for its
    // callbacks or as a pause inside a sequence.
    auto c = std::make_shared<TweenCore>();
    c->duration = std::max(0.0f, seconds);
    c->fromCaptured = true;
    return Add(std::move(c));
}

Tween Tweens::Sequence() {
    auto c = std::make_shared<TweenCore>();
    c->kind = TweenCore::Kind::Sequence;
    return Add(std::move(c));
}

Tween Tweens::MoveLocal(SceneObject* object, Vec3 to, float duration) {
    // The empty handle returned here accepts further calls without effect.
    if (!object) return {};
    // Getter and setter test this reference each time, because a sequence can still drive the
    // tween after the object is destroyed. The target set below lets Kill and IsTweening find the
    // tween by its object.
    Ref<SceneObject> ref = object->ref();
    Tween t = To([ref] { return ref ? ref->localPosition() : Vec3{}; },
                 [ref](Vec3 v) {
                     if (ref) ref->SetLocalPosition(v);
                 },
                 to, duration);
    return t.SetTarget(object, ref.life());
}

Tween Tweens::Move(SceneObject* object, Vec3 to, float duration) {
    if (!object) return {};
    Ref<SceneObject> ref = object->ref();
    Tween t = To([ref] { return ref ? ref->position() : Vec3{}; },
                 [ref](Vec3 v) {
                     if (ref) ref->SetPosition(v);
                 },
                 to, duration);
    return t.SetTarget(object, ref.life());
}

Tween Tweens::ScaleTo(SceneObject* object, Vec3 to, float duration) {
    if (!object) return {};
    Ref<SceneObject> ref = object->ref();
    Tween t = To([ref] { return ref ? ref->localScale() : Vec3::One(); },
                 [ref](Vec3 v) {
                     if (ref) ref->SetLocalScale(v);
                 },
                 to, duration);
    return t.SetTarget(object, ref.life());
}

Tween Tweens::ShakePosition(SceneObject* object, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    if (!object) return {};
    Ref<SceneObject> ref = object->ref();
    auto c = std::make_shared<TweenCore>();
    c->dims = 3;
    c->duration = std::max(0.0f, duration);
    c->fromCaptured = false;
    // Shared by the two lambdas: the getter fills the path when the tween starts, and `custom`
    // follows it.
    auto points = std::make_shared<std::vector<Vec3>>();
    c->getter = [ref, points, duration, strength, vibrato, randomness, fadeOut](float* out) {
        const Vec3 base = ref ? ref->localPosition() : Vec3{};
        ToArray<3, Vec3>(base, out);
        // The turning points of the shake, ending at the start.
        const int count = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
        points->assign(1, Vec3{});
        float angle = Random::Shared().Range(0.0f, 360.0f);
        for (int i = 1; i < count; ++i) {
            // With fading and a count of 5, the turning points have 0.8, 0.6, 0.4 and 0.2 of the
            // strength.
            const float s = fadeOut ? strength * (1.0f - static_cast<float>(i) / count) : strength;
            // Each point lies roughly opposite the one before, off by at most `randomness`
            // degrees, which makes the object swing across its start position.
            angle += 180.0f + Random::Shared().Range(-randomness, randomness);
            const float rad = angle * kPi / 180.0f;
            points->push_back(Vec3{std::cos(rad) * s, std::sin(rad) * s, 0});
        }
        points->push_back(Vec3{});
    };
    c->custom = [ref, points, snapping](TweenCore& core, double t) {
        if (!ref || points->size() < 2) return;
        const double segments = static_cast<double>(points->size() - 1);
        const double pos = core.duration > 0 ? std::clamp(t / core.duration, 0.0, 1.0) * segments : segments;
        // Halfway through five segments, pos is 2.5, so segment 2 is used with f = 0.5. At the
        // very end pos is 5; the limit keeps i + 1 valid and f = 1 then selects the final zero
        // point.
        const size_t i = std::min(static_cast<size_t>(pos), points->size() - 2);
        const float f = static_cast<float>(pos - static_cast<double>(i));
        Vec3 offset = (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f;
        if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        // Always placed from the captured position, so offsets do not pile up and the object
        // returns to its start. Other movement of the object during the shake is overwritten.
        ref->SetLocalPosition(Vec3{core.from[0], core.from[1], core.from[2]} + offset);
    };
    return Add(std::move(c)).SetTarget(object, ref.life());
}

int Tweens::Kill(const void* target, bool complete) {
    int n = 0;
    // Callbacks may add tweens to the list, so a copy is walked. The finished test in the loop
    // also covers tweens that an earlier callback has just killed.
    auto snapshot = tweens_;
    for (auto& c : snapshot) {
        // Members of a sequence are passed over, as only the sequence itself can be killed from
        // here. A null target matches nothing.
        if (c->finished || c->parent || c->target != target || !target) continue;
        Tween(c).Kill(complete);
        ++n;
    }
    return n;
}

int Tweens::KillById(std::string_view id, bool complete) {
    int n = 0;
    auto snapshot = tweens_;
    for (auto& c : snapshot) {
        if (c->finished || c->parent || c->id != id) continue;
        Tween(c).Kill(complete);
        ++n;
    }
    return n;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    auto snapshot = tweens_;
    for (auto& c : snapshot) {
        if (c->finished || c->parent) continue;
        Tween(c).Kill(complete);
        ++n;
    }
    return n;
}

bool Tweens::IsTweening(const void* target) const {
    for (const auto& c : tweens_) {
        if (!c->finished && !c->parent && target && c->target == target && !c->TargetGone()) return true;
    }
    return false;
}

int Tweens::activeCount() const {
    int n = 0;
    for (const auto& c : tweens_) {
        // A sequence counts as one whatever it contains, and paused tweens are included.
        if (!c->finished && !c->parent && !c->TargetGone()) ++n;
    }
    return n;
}

void Tweens::Update() {
    const FrameTime& time = owner()->host().time();
    // Tweens created by callbacks are not in this copy and first move in a later frame. The copy
    // also keeps each core alive while it is being stepped.
    auto snapshot = tweens_;
    for (auto& c : snapshot) {
        if (c->finished || c->parent) continue;
        if (c->TargetGone()) {
            c->finished = true;  // the target went away: dropped without callbacks
            continue;
        }
        if (c->paused || c->createdFrame == time.frameCount) continue;
        // The service's time scale applies to unscaled tweens as well.
        const double dt =
            static_cast<double>(c->unscaled ? time.unscaledDeltaTime : time.deltaTime) * timeScale_;
        StepCore(*c, dt);
    }
    // Removal waits until all tweens have been stepped, and also drops those a sequence adopted,
    // whose steps now own them.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->finished || c->parent; });
}

}  // namespace engine
