#pragma once
// Small helpers around time: local date-times and countdown texts (TimeUtil),
// the game's time scale (TimeScaleUtil), shared routine waits (WaitConst),
// unique names (FileNameUtil) and the reused delta-time argument list.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/TimeMgr.h"

namespace ZendricCore {

class TimeUtil {
public:
    // Local date-times use the zone rules in force at the instant converted.
    static LocalDateTime GetTime(int64_t seconds);
    static int64_t ToUnixSeconds(const LocalDateTime& local);
    static int64_t GetNowUnixSeconds();
    static int GetHourSeconds();
    static int GetMinuteSeconds();
    static int GetSecondOfMinute();
    static int GetDaySeconds();
    static std::string PadTwoDigits(int n);
    static std::string FormatMinSec(int seconds);
    static std::string FormatHourMinSec(int seconds);
    static std::string FormatDurationText(int seconds);
};

class TimeScaleUtil {
public:
    // The rate of things that ignore the time scale (the audio manager's unscaled pitch).
    static constexpr float unscaledTimeScale = 1.0f;
    // Sets the engine's time scale, then announces AppMsg.TimeScaleChanged with the scale.
    static void SetTimeScale(float scale);
    static float GetTimeScale();
    static float GetDeltaTime(bool unscaled);
    // Runs the object's particle systems on real time.
    static void AddUnscaledParticles(engine::SceneObject* object);
    // The same tween, updated on real time from now on.
    static engine::Tween SetUnscaled(engine::Tween tween);
    // The same animator, in its real-time update mode.
    static engine::StateAnimator* SetUnscaled(engine::StateAnimator* animator);

    enum class ClipTiming { Unscaled, Normal };
    // A routine for the caller to start. Normal: plays the clip the ordinary
    // way and ends at once, without calling `onDone`. Unscaled: plays it by
    // real time, whatever the time scale (so also while the game is paused),
    // sampling it every frame; a looping clip starts again at its end, any
    // other stops; one frame after it stopped, `onDone` runs. The routine
    // ends quietly when the player or its clip is gone.
    static engine::Routine PlayAnimationUnscaled(engine::ClipPlayer* player, std::string clip,
                                                 std::function<void()> onDone, ClipTiming timing);
};

// Shared waits that routines yield again and again.
struct WaitConst {
    static inline constexpr engine::WaitNextFrame Frame{};
    static inline constexpr engine::WaitEndOfFrame EndOfFrame{};
    static inline constexpr engine::WaitFixedStep FixedStep{};
    static inline constexpr engine::WaitSeconds Wait0_01{0.01f};
    static inline constexpr engine::WaitSeconds Wait0_1{0.1f};
    static inline constexpr engine::WaitSeconds Wait0_3{0.3f};
    static inline constexpr engine::WaitSeconds Wait0_5{0.5f};
    static inline constexpr engine::WaitSeconds Wait1{1.0f};
    static inline constexpr engine::WaitSeconds Wait3{3.0f};
    static inline constexpr engine::WaitSeconds Wait5{5.0f};
    static inline constexpr engine::WaitRealSeconds RealSecond1{1.0f};
};

class FileNameUtil {
public:
    // Counter (1 to 1000, then 0 again) + "_" + local now as "yyyyMMddHHmmss", after the prefix.
    static std::string MakeUniqueName(const std::string& prefix = {});
    // The prefix and the hash of a fresh GUID as a signed decimal number.
    static std::string MakeRandomName(const std::string& prefix = {});
    static inline int nameCounter = 0;
};

// A one-element argument list carrying the frame's scaled delta time, reused every frame.
class DeltaTimeArgs {
public:
    static void Init();
    static const std::vector<std::any>& Get();

private:
    static inline std::vector<std::any> args_;
};

}  // namespace ZendricCore
