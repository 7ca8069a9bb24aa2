#include "game/net/TaskProgressHelper.h"

#include <algorithm>

#include "game/data/player/PreferencesMgr.h"

namespace ProjectApp {

void TaskProgressHelper::Init() { preferencesMgr_ = PreferencesMgr::InstancePtr(); }

void TaskProgressHelper::UpdateTaskProgress(const std::string& taskKey, int32_t value) {
    if (value <= 0) return;
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return;
    for (Preferences::CounterMap* counters : {&prefs->Daily(), &prefs->Life()}) {
        auto [entry, inserted] = counters->try_emplace(taskKey, value);
        if (!inserted) entry->second = std::max(entry->second, value);
    }
    prefs->SaveDaily();
    prefs->SaveLife();
}

}  // namespace ProjectApp
