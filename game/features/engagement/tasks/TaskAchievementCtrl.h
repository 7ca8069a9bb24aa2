#pragma once
// The controller of the task list, running while FeatureSwitches::
// IsOpenTaskAchievement is on. Registered as "TaskAchievementCtrl".
//
// Groups: RebuildGroups (when the main scene is shown, CtrlMsg 10, and on
// CtrlMsg RebuildTaskGroups) refills TaskAchievementConfigModel::groups from
// its two lists: per task key the first row in table order that is not a
// claimed chain step (`joinId` not 0), so a claimed step gives way to the
// next and a claimed last step stays; then posts CtrlMsg TasksRefreshed.
//
// A new day (CtrlMsg NewDay) starts the daily tasks again: the daily counters
// and the claimed daily tasks are emptied, both maps are queued for upload,
// and the groups are rebuilt, so the first step of each daily chain shows
// again. The lifetime counters and the claimed achievements are kept.
//
// Claim (CtrlMsg TaskItemAction with a TaskClaimRequest, or the row's bare
// TaskVOModel::VOPtr, whose flight then starts at the fly screen's own
// point): a task that has reached its target and has no claim recorded for
// its target is claimed in one step: the claim is recorded (under `taskKey` and the target
// as text, in `claim_dailytasks` or `claim_achievements`, uploaded), the
// reward is credited to its balance at once, its flight is shown from the
// claim button, and the groups are rebuilt. Because the record and the credit
// happen together before the flight starts, a second tap, or a tap while the
// flight runs, finds the claim and pays nothing, and a flight cut short or
// never ended (the application quits) cannot lose the reward. Reward types 0
// (main cash), 1 (gold) and 2 (gift cards) are paid; any other type is not a
// task reward: the claim is refused and logged. Without the player record, or
// without the balances to pay into (the cash-out controllers not running), a
// claim does nothing and the task stays claimable. A payload of another type
// is logged and ignored. Main thread only.

#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/tasks/TaskClaimRequest.h"

namespace ProjectApp {

class TaskAchievementConfigModel;

class TaskAchievementCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "TaskAchievementCtrl";

    enum class ClaimOutcome { Paid, NotFinished, AlreadyClaimed, UnknownReward, NoRecord, NoBalances };

    TaskAchievementCtrl();

    void RebuildGroups();
    void OnNewDay();
    ClaimOutcome Claim(const TaskClaimRequest& request);

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSceneShown(const ZendricCore::Payload& payload);
    void OnRebuildRequest(const ZendricCore::Payload& payload);
    void OnNewDayMsg(const ZendricCore::Payload& payload);
    void OnClaimRequest(const ZendricCore::Payload& payload);

    std::weak_ptr<TaskAchievementConfigModel> model_;
    ZendricCore::Action<const ZendricCore::Payload&> sceneShownListener_;
    ZendricCore::Action<const ZendricCore::Payload&> rebuildListener_;
    ZendricCore::Action<const ZendricCore::Payload&> newDayListener_;
    ZendricCore::Action<const ZendricCore::Payload&> claimListener_;
};

}  // namespace ProjectApp
