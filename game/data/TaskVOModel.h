#pragma once
// The Task table: the daily tasks (`type` not 2) and achievements (`type` 2).
// A row's `taskKey` names its progress counter, its claim entry and its title
// text; rows with one key and rising `value` form a chain whose claimed steps
// (`joinId` not 0) give way to the next step. Client table, read after the
// client configuration is ready.
//
// The progress and claim questions read the live player through a
// TaskRecordSource the caller passes, so they hold no reference to the
// player record. A failing source reads as no progress and no claim.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"
#include "game/data/TaskRecordSource.h"
#include "game/data/TaskReward.h"

namespace ProjectApp {

struct TaskVO : ZendricCore::BaseVO {
    // Task keys whose progress is a fact of the account, not a counter.
    static constexpr const char* LandingAccountKey = "Landing_account";
    static constexpr const char* BindingPhoneKey = "Binding_phone";

    TaskVO() = default;
    explicit TaskVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    int type = 0;         // 1 daily task, 2 achievement; also the display group
    std::string taskKey;  // counter name, claim key and title text key
    std::string desc;
    int value = 0;   // target count; fills the title's {0}
    int joinId = 0;  // not 0: a chain step, hidden once claimed
    int rewardType = 0;
    int reward = 0;
    ZC_JSON_DERIVED_RECORD(TaskVO, ZendricCore::BaseVO, type, taskKey, desc, value, joinId, rewardType,
                           reward);

    bool isAchieve() const { return type == static_cast<int>(TaskKind::Achievement); }
    TaskKind Kind() const { return isAchieve() ? TaskKind::Achievement : TaskKind::Daily; }

    // The progress: for "Landing_account" 1 when the account has an e-mail
    // address, for "Binding_phone" 1 when it has a phone number (else 0);
    // otherwise the counter under `taskKey`, 0 when absent or unreadable.
    int GetRecord(const TaskRecordSource& record) const;
    bool IsFinish(const TaskRecordSource& record) const { return GetRecord(record) >= value; }
    // 1 when finished, else 0: the sort key that puts finished tasks first.
    int IsFinishInt(const TaskRecordSource& record) const { return IsFinish(record) ? 1 : 0; }
    // Whether the reward of this target has been claimed.
    bool IsClaim(const TaskRecordSource& record) const;
    // The title: the English text of the Language row keyed by `taskKey`
    // (the key itself when there is none) with {0} replaced by `value`.
    std::string GetName() const;
    // The reward of this row as a claim keeps it: `rewardType` and `reward`.
    TaskReward GetTaskRewardData() const { return TaskReward(rewardType, reward); }
};

struct TaskVOField {
    static constexpr const char* id = "id";
    static constexpr const char* type = "type";
    static constexpr const char* taskKey = "taskKey";
    static constexpr const char* desc = "desc";
    static constexpr const char* value = "value";
    static constexpr const char* joinId = "joinId";
    static constexpr const char* rewardType = "rewardType";
    static constexpr const char* reward = "reward";
};

class TaskVOModel : public ZendricCore::BaseVOModel<TaskVOModel, TaskVO> {
public:
    std::string DescName() const override { return "_Excel/通用配置表/R_任务表_A.xlsx"; }
    std::string VOName() const override { return "Task"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {TaskVOField::id,    TaskVOField::type,   TaskVOField::taskKey,    TaskVOField::desc,
                TaskVOField::value, TaskVOField::joinId, TaskVOField::rewardType, TaskVOField::reward};
    }

    // The rows shown in the kind's list: for each `taskKey`, in the order the
    // keys first appear, the first row in table order that is not a claimed
    // chain step. A key whose every row is a claimed chain step shows nothing.
    std::vector<VOPtr> VisibleTasks(TaskKind kind, const TaskRecordSource& record) const;
};

}  // namespace ProjectApp
