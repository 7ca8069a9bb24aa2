#include "game/data/player/NetTimerModel.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "game/data/player/PreferencesMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// Saves the record's timer map and uploads it now: a kept timer's change must
// not wait for the next slow tick, or a quit in between would lose it.
void UploadRecordTimers() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SaveNetTimers();
    prefs.FlushAll();
}

}  // namespace

void NetTimerModel::KeepInRecord(const TimerPtr& timer) {
    PreferencesMgr::Instance().NetTimers()[timer->id] = timer;
    UploadRecordTimers();
}

bool NetTimerModel::Add(const TimerPtr& timer, TimerPersistence persistence) {
    if (!timer) {
        LogUtil::LogError("[NetTimerModel] AddTimer NetTimerData is null");
        return false;
    }
    TimerMap& map = MapOf(timer->isLocal ? TimerPlace::Local : TimerPlace::Net);
    if (!map.emplace(timer->id, timer).second) return false;
    if (timer->isLocal && persistence == TimerPersistence::KeptInRecord) KeepInRecord(timer);
    LogUtil::Log("添加定时器:" + timer->id);
    return true;
}

NetTimerModel::TimerPtr NetTimerModel::Get(const std::string& id) const {
    if (id.empty()) return nullptr;
    if (TimerPtr timer = GetFrom(id, TimerPlace::Local)) return timer;
    return GetFrom(id, TimerPlace::Net);
}

NetTimerModel::TimerPtr NetTimerModel::GetFrom(const std::string& id, TimerPlace place) const {
    const TimerMap& map = MapOf(place);
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

NetTimerModel::TimerPtr NetTimerModel::Remove(const std::string& id) {
    if (TimerPtr timer = RemoveFrom(id, TimerPlace::Local)) return timer;
    return RemoveFrom(id, TimerPlace::Net);
}

NetTimerModel::TimerPtr NetTimerModel::RemoveFrom(const std::string& id, TimerPlace place) {
    TimerMap& map = MapOf(place);
    const auto it = map.find(id);
    if (it == map.end()) return nullptr;
    TimerPtr timer = std::move(it->second);
    map.erase(it);
    Preferences::TimerMap& kept = PreferencesMgr::Instance().NetTimers();
    if (kept.erase(id) > 0) UploadRecordTimers();
    return timer;
}

bool NetTimerModel::MoveToLocal(const std::string& id, int64_t nowUnixSeconds) {
    const auto it = net_.find(id);
    if (it == net_.end()) return false;
    TimerPtr timer = std::move(it->second);
    net_.erase(it);
    timer->isLocal = true;
    // A server timer carries no start; the restore after a restart counts
    // from the start, so give it the moment its count began.
    if (timer->startTimeStamp == 0) timer->startTimeStamp = nowUnixSeconds - timer->elapsed;
    local_[id] = timer;
    KeepInRecord(timer);
    return true;
}

bool NetTimerModel::ReplaceNet(const TimerPtr& timer) {
    if (!timer) return false;
    const auto it = net_.find(timer->id);
    if (it == net_.end()) return false;
    it->second = timer;
    return true;
}

void NetTimerModel::RestoreLocalTimers(int64_t serverUnixSeconds) {
    for (const auto& [id, timer] : PreferencesMgr::Instance().NetTimers()) {
        if (!timer || !timer->isLocal) continue;
        // A timer added earlier in this run is this very object and has been
        // counted live; advancing it again would count the same seconds twice.
        if (local_.count(id) > 0) continue;
        if (timer->outlineRun) {
            const int64_t span = serverUnixSeconds - timer->startTimeStamp;
            if (span > timer->timeout) {
                timer->elapsed = timer->timeout + 1;
            } else {
                // The stored count is part of the span; a clock behind the
                // start never winds the count back.
                timer->elapsed = std::max<int32_t>(timer->elapsed, static_cast<int32_t>(span));
            }
        }
        local_[id] = timer;
    }
}

std::vector<NetTimerModel::TimerPtr> NetTimerModel::AllTimers() const {
    std::vector<TimerPtr> all;
    all.reserve(Count());
    for (const auto& entry : local_) all.push_back(entry.second);
    for (const auto& entry : net_) all.push_back(entry.second);
    return all;
}

}  // namespace ProjectApp
