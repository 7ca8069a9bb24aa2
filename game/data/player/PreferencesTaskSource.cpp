/*
 * Answers queries on task counters, claimed rewards and contact details by looking them up afresh
 * on each call, with missing data read as no value or false.
 */
#include "game/data/player/PreferencesTaskSource.h"

#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PreferencesMgrHooks.h"

namespace ProjectApp {

namespace {

// Null covers both no manager and a record not yet taken from login. The pointer leads into the
// manager's own record, so use it within the call and don't store it.
const Preferences* LiveRecord() {
    if (!PreferencesMgr::HasInstance()) return nullptr;
    const PreferencesMgr& mgr = PreferencesMgr::Instance();
    return mgr.IsReady() ? &mgr.Record() : nullptr;
}

const Protocol::Personal* LivePersonal() {
    return PreferencesMgrHooks::PersonalQuery ? PreferencesMgrHooks::PersonalQuery() : nullptr;
}

}  // namespace

// A stored 0 comes back as 0, while an absent key gives nullopt, so callers can tell the two
// apart.
std::optional<int> PreferencesTaskSource::Counter(TaskKind kind, const std::string& taskKey) const {
    const Preferences* record = LiveRecord();
    if (!record) return std::nullopt;
    const Preferences::CounterMap& counters = kind == TaskKind::Achievement ? record->life : record->daily;
    const auto found = counters.find(taskKey);
    if (found == counters.end()) return std::nullopt;
    return found->second;
}

bool PreferencesTaskSource::HasClaim(TaskKind kind, const std::string& taskKey,
                                     const std::string& valueText) const {
    const Preferences* record = LiveRecord();
    if (!record) return false;
    const Preferences::ClaimMap& claims =
        kind == TaskKind::Achievement ? record->claim_achievements : record->claim_dailytasks;
    const auto found = claims.find(taskKey);
    // Claims are held per task and value text: a task claimed at one value still gives false for
    // another.
    return found != claims.end() && found->second.contains(valueText);
}

bool PreferencesTaskSource::HasEmail() const {
    const Protocol::Personal* personal = LivePersonal();
    // An empty address counts as none.
    return personal && !personal->email.empty();
}

bool PreferencesTaskSource::HasMobile() const {
    const Protocol::Personal* personal = LivePersonal();
    return personal && !personal->mobile.empty();
}

}  // namespace ProjectApp
