#pragma once
// Writes task progress and claimed task rewards into the player record, which
// the task and achievement features read. Init binds the player-record
// manager; before it, or once that manager is gone, every write is dropped
// (and reports nothing added).
//
// Progress: AddTaskProgress counts one more of an event (a video watched to
// the end, a share); UpdateTaskProgress reports a total the game knows (the
// invited friends), which only ever raises an entry, so a late or repeated
// report cannot take progress back. Both write the key's entry in `daily` and
// in `life` and save both maps.
//
// Claims: RecordClaimedReward keeps the reward under the task key and the
// target's decimal text in the claim map of the task's kind
// (`claim_dailytasks` or `claim_achievements`); the first record of a target
// stays, so a claim repeated for one target never replaces or doubles it.
//
// A lazy singleton; the manager is held weakly (its owner decides its life).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "game/data/TaskRecordSource.h"
#include "game/data/TaskReward.h"

namespace ProjectApp {

class PreferencesMgr;

class TaskProgressHelper : public ZendricCore::Singleton<TaskProgressHelper> {
public:
    // Binds the player-record manager's instance.
    void Init();

    // Adds the amount to the key's `daily` and `life` entries (an absent entry
    // becomes the amount) and saves `daily`, then `life`.
    void AddTaskProgress(const std::string& taskKey, int32_t amount);
    // Raises the key's `daily` and `life` entries to the value (an absent
    // entry becomes the value) and saves both maps; a value of 0 or less
    // changes and saves nothing.
    void UpdateTaskProgress(const std::string& taskKey, int32_t value);
    // Records the reward under the key and the target's text in the claim map
    // of the kind unless that target is recorded already, then saves that map
    // (also when nothing was added). True when the reward was added.
    bool RecordClaimedReward(TaskKind kind, const std::string& taskKey, const std::string& targetText,
                             const TaskReward& reward);
    // Whether any task the task list shows (the rows of the Task table that
    // its groups hold: per key the first row that is not a claimed chain
    // step) has reached its target; false while the task feature is off or
    // the table is empty.
    bool HasAnyFinishedTask() const;

private:
    std::weak_ptr<PreferencesMgr> preferencesMgr_;
};

}  // namespace ProjectApp
