/*
 * Converts and formats clock times, controls the engine's time scale, plays clips on real time and
 * makes unique names. The clock helpers read TimeMgr and keep nothing themselves. The scale
 * helpers go through the current engine host and fall back to neutral values when there is none.
 * State that outlasts a call is the name counter and the one-element delta-time list, both static
 * and changed without a lock.
 */
#include "framework/util/time/TimeUtil.h"

#include <cmath>
#include <functional>

#include "engine/scene/Host.h"
#include "engine/runtime/Random.h"
#include "framework/components/SceneComponents.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

LocalDateTime TimeUtil::GetTime(int64_t seconds) { return TimeMgr::ToDateTime(seconds); }

// Drops the fraction toward zero: 12.9 becomes 12 and -1.5 becomes -1.
int64_t TimeUtil::ToUnixSeconds(const LocalDateTime& local) {
    return static_cast<int64_t>(std::trunc(TimeMgr::ToTimestamp(local)));
}

int64_t TimeUtil::GetNowUnixSeconds() { return ToUnixSeconds(TimeMgr::GetNow()); }

int TimeUtil::GetHourSeconds() { return TimeMgr::GetNow().hour * 3600; }
int TimeUtil::GetMinuteSeconds() { return TimeMgr::GetNow().minute * 60; }
int TimeUtil::GetSecondOfMinute() { return TimeMgr::GetNow().second; }
int TimeUtil::GetDaySeconds() {
    // One reading serves all three fields; separate readings could straddle a minute or hour
    // change and mix two instants.
    const LocalDateTime now = TimeMgr::GetNow();
    return now.hour * 3600 + now.minute * 60 + now.second;
}

// Numbers above 9 keep all their digits, so 123 stays "123" and is not cut to two.
std::string TimeUtil::PadTwoDigits(int n) { return n > 9 ? ToText(n) : "0" + ToText(n); }

// Whole hours are dropped, not carried into the minutes: 3725 leaves 125 within the hour and gives
// "02:05". A negative count gives "0".
std::string TimeUtil::FormatMinSec(int seconds) {
    if (seconds < 0) return "0";
    const int inHour = seconds % 3600;
    return PadTwoDigits(inHour / 60) + ":" + PadTwoDigits(inHour % 60);
}

// Whole days are dropped: 90061 leaves 3661 within the day and gives "01:01:01".
std::string TimeUtil::FormatHourMinSec(int seconds) {
    if (seconds < 0) return "0";
    const int inDay = seconds % 86400;
    return PadTwoDigits(inDay / 3600) + ":" + PadTwoDigits((inDay % 3600) / 60) + ":" + PadTwoDigits(inDay % 60);
}

// Starts at the largest unit that is not zero and leaves that unit's zero successors in place.
// From one day up the seconds are left out: 90061 gives "1天01时01分", while 3600 gives "01时00分00秒"
// and 65 gives "01分05秒". Zero gives "0", and a negative count comes back as a plain number.
std::string TimeUtil::FormatDurationText(int seconds) {
    if (seconds < 0) return ToText(seconds);
    const int days = seconds / 86400;
    const int hours = (seconds % 86400) / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    if (days > 0) return ToText(days) + "天" + PadTwoDigits(hours) + "时" + PadTwoDigits(minutes) + "分";
    if (hours > 0) return PadTwoDigits(hours) + "时" + PadTwoDigits(minutes) + "分" + PadTwoDigits(secs) + "秒";
    if (minutes > 0) return PadTwoDigits(minutes) + "分" + PadTwoDigits(secs) + "秒";
    if (secs > 0) return PadTwoDigits(secs) + "秒";
    return "0";
}

// The host is set before the dispatch, so a listener that asks the host finds the change already
// made. The message goes out even when there is no host.
void TimeScaleUtil::SetTimeScale(float scale) {
    if (auto* host = engine::Host::TryCurrent()) host->SetTimeScale(scale);
    AppDispatcher::Instance().Dispatch(AppMsg::TimeScaleChanged, scale);
}

float TimeScaleUtil::GetTimeScale() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->timeScale() : 1.0f;
}

// Without a host no time passes, so the result is 0, whereas GetTimeScale falls back to 1.
float TimeScaleUtil::GetDeltaTime(bool unscaled) {
    const engine::Host* host = engine::Host::TryCurrent();
    if (!host) return 0;
    return unscaled ? host->time().unscaledDeltaTime : host->time().deltaTime;
}

void TimeScaleUtil::AddUnscaledParticles(engine::SceneObject* object) {
    if (object && object->alive()) object->GetOrAddComponent<ParticaleUnscaledTime>();
}

engine::Tween TimeScaleUtil::SetUnscaled(engine::Tween tween) {
    tween.SetUnscaled();
    return tween;
}

engine::StateAnimator* TimeScaleUtil::SetUnscaled(engine::StateAnimator* animator) {
    if (animator) animator->updateMode = engine::AnimatorClock::Unscaled;
    return animator;
}

// The clip name and callback are taken by value because the routine's frame must own them across
// its yields.
engine::Routine TimeScaleUtil::PlayAnimationUnscaled(engine::ClipPlayer* player, std::string clip,
                                                     std::function<void()> onDone, ClipTiming timing) {
    if (!player || !player->alive()) co_return;
    if (timing == ClipTiming::Normal) {
        player->Play(clip);
        co_return;
    }
    // The player can be destroyed while the routine is suspended, so the loop fetches it again
    // through this reference on each pass instead of keeping the raw pointer.
    const engine::Ref<engine::ClipPlayer> ref = player->refAs<engine::ClipPlayer>();
    if (!player->Play(clip)) co_return;
    engine::Host& host = player->owner()->host();
    float elapsed = 0;
    float last = host.realtimeSinceStartup();
    while (true) {
        engine::ClipPlayer* live = ref.get();
        engine::ClipState* state = live ? live->State(clip) : nullptr;
        // A clip disabled from elsewhere ends the loop just as the Stop call below does.
        if (!state || !state->enabled) break;
        const float now = host.realtimeSinceStartup();
        elapsed += now - last;
        last = now;
        // Half a second into a two-second clip gives 0.25. A clip of zero length goes straight to
        // its end, which avoids dividing by zero.
        state->SetNormalizedTime(state->length > 0 ? elapsed / state->length : 1.0f);
        live->Sample();
        if (elapsed >= state->length) {
            // A loop restarts at exactly 0 and drops the overshoot: a two-second clip at 2.03 does
            // not resume at 0.03. A looping clip of zero length is stopped instead, as it would
            // otherwise restart without end.
            if (state->wrap == engine::ClipWrap::Loop && state->length > 0) {
                elapsed = 0;
            } else {
                live->Stop(clip);
            }
        }
        co_yield engine::kEndOfFrame;
    }
    co_yield engine::kNextFrame;
    if (onDone) onDone();
}

// The counter separates names made within the same second; it runs through 1001 values before it
// repeats.
std::string FileNameUtil::MakeUniqueName(const std::string& prefix) {
    nameCounter = nameCounter == 1000 ? 0 : nameCounter + 1;
    const LocalDateTime now = TimeMgr::GetNow();
    auto two = [](int v) { return TimeUtil::PadTwoDigits(v); };
    // The year is padded to four digits, 987 becoming "0987", so that the stamp keeps a fixed
    // width and sorts by time.
    std::string year = ToText(now.year);
    while (year.size() < 4) year = "0" + year;
    return prefix + ToText(nameCounter) + "_" + year + two(now.month) + two(now.day) + two(now.hour) +
           two(now.minute) + two(now.second);
}

std::string FileNameUtil::MakeRandomName(const std::string& prefix) {
    // The hash is narrowed to 32 signed bits, so the name may contain a minus sign, and two GUIDs
    // can in principle share a hash.
    const int32_t hash = static_cast<int32_t>(std::hash<std::string>{}(engine::Guid::NewText()));
    return prefix + ToText(hash);
}

void DeltaTimeArgs::Init() { args_.assign(1, std::any(0.0f)); }

// Overwrites the float inside the existing element and returns the same vector each time, so a
// caller holding the reference sees the value change at the next Get. The element must stay a
// float: the pointer form of any_cast gives null for another type.
const std::vector<std::any>& DeltaTimeArgs::Get() {
    if (args_.empty()) Init();
    const engine::Host* host = engine::Host::TryCurrent();
    *std::any_cast<float>(&args_[0]) = host ? host->time().deltaTime : 0.0f;
    return args_;
}

}  // namespace ZendricCore
