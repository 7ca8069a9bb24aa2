#pragma once
// The manager that makes timers: every SimpleTimer, Timer and HeavyTimer it
// creates is one more component on its child object "SimpleTimers", "Timers"
// or "HeavyTimers", so destroying the manager's object destroys them all.
// Each create call makes a new timer; the shared ones are TimerUtil's business.

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/HeavyTimer.h"
#include "framework/core/Singleton.h"
#include "framework/time/Timer.h"

namespace ZendricCore {

class TimerMgr : public BaseMonoMgr<TimerMgr> {
public:
    static constexpr const char* SimpleTimerRootName = "SimpleTimers";
    static constexpr const char* TimerRootName = "Timers";
    static constexpr const char* HeavyTimerRootName = "HeavyTimers";

    // Creates the three holder objects under the manager's object.
    void Init() override;

    // A new timer on the matching holder, named tag + "_" + the source's name. Null once
    // the manager's object is gone. A holder that is missing (Init not run yet, or the
    // holder destroyed) is made first.
    SimpleTimer* CreateSimpleTimer(std::string_view tag, TimerTimeSource source);
    Timer* CreateTimer(std::string_view tag, TimerTimeSource source);
    HeavyTimer* CreateHeavyTimer(std::string_view tag, TimerTimeSource source);

    engine::SceneObject* simpleTimerRoot() const { return simpleTimerRoot_.get(); }
    engine::SceneObject* timerRoot() const { return timerRoot_.get(); }
    engine::SceneObject* heavyTimerRoot() const { return heavyTimerRoot_.get(); }

private:
    engine::SceneObject* Holder(engine::Ref<engine::SceneObject>& slot, const char* name);

    engine::Ref<engine::SceneObject> simpleTimerRoot_;
    engine::Ref<engine::SceneObject> timerRoot_;
    engine::Ref<engine::SceneObject> heavyTimerRoot_;
};

}  // namespace ZendricCore
