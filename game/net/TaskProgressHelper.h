#pragma once
// Writes task progress into the player record's daily and lifetime counter
// maps, which the task and achievement features read. Init binds the
// player-record manager; before it, or once that manager is gone, progress is
// dropped. A progress value only ever raises an entry: a value below what is
// stored (or 0 and less) leaves the entry as it is, so a late or repeated
// report cannot take progress back.
//
// A lazy singleton; the manager is held weakly (its owner decides its life).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"

namespace ProjectApp {

class PreferencesMgr;

class TaskProgressHelper : public ZendricCore::Singleton<TaskProgressHelper> {
public:
    // Binds the player-record manager's instance.
    void Init();

    // Raises the key's `daily` and `life` entries to the value (an absent
    // entry becomes the value) and saves both maps; a value of 0 or less
    // changes and saves nothing.
    void UpdateTaskProgress(const std::string& taskKey, int32_t value);

private:
    std::weak_ptr<PreferencesMgr> preferencesMgr_;
};

}  // namespace ProjectApp
