#include "framework/time/TimerMgr.h"

namespace ZendricCore {

void TimerMgr::Init() {
    BaseMonoMgr<TimerMgr>::Init();
    Holder(simpleTimerRoot_, SimpleTimerRootName);
    Holder(timerRoot_, TimerRootName);
    Holder(heavyTimerRoot_, HeavyTimerRootName);
}

engine::SceneObject* TimerMgr::Holder(engine::Ref<engine::SceneObject>& slot, const char* name) {
    if (engine::SceneObject* existing = slot.get()) return existing;
    engine::SceneObject* self = owner();
    if (!alive() || !self || self->host().closing()) return nullptr;
    engine::SceneObject* holder = self->host().CreateObject(name);
    holder->SetParent(self, false);
    slot = holder->ref();
    return holder;
}

SimpleTimer* TimerMgr::CreateSimpleTimer(std::string_view tag, TimerTimeSource source) {
    engine::SceneObject* holder = Holder(simpleTimerRoot_, SimpleTimerRootName);
    if (!holder) return nullptr;
    auto* timer = holder->AddComponent<SimpleTimer>();
    timer->SetTimer(tag, source);
    return timer;
}

Timer* TimerMgr::CreateTimer(std::string_view tag, TimerTimeSource source) {
    engine::SceneObject* holder = Holder(timerRoot_, TimerRootName);
    if (!holder) return nullptr;
    auto* timer = holder->AddComponent<Timer>();
    timer->SetTimer(tag, source);
    return timer;
}

HeavyTimer* TimerMgr::CreateHeavyTimer(std::string_view tag, TimerTimeSource source) {
    engine::SceneObject* holder = Holder(heavyTimerRoot_, HeavyTimerRootName);
    if (!holder) return nullptr;
    auto* timer = holder->AddComponent<HeavyTimer>();
    timer->SetTimer(tag, source);
    return timer;
}

}  // namespace ZendricCore
