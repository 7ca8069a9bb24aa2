/*
 * Turns the player's saved counters and claims into the groups the task screen shows, and pays
 * claimed rewards. The message handlers only forward to RebuildGroups, OnNewDay and Claim; a new
 * day and a paid claim both end in a rebuild, which posts TasksRefreshed when the model is there.
 * The group filter and the claim checks read the record through a fresh PreferencesTaskSource, so
 * no progress is kept in the controller itself.
 */
#include "game/features/engagement/tasks/TaskAchievementCtrl.h"

#include <string>
#include <unordered_set>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/RewardTransition.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PreferencesTaskSource.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"
#include "game/net/TaskProgressHelper.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

namespace {

// The group of one list: per key the first row that is not a claimed chain
// step, in the order the keys first appear; no group when nothing shows.
void BuildGroup(const TaskAchievementConfigModel::Tasks& tasks, int groupId,
                std::map<int, TaskAchievementConfigModel::Tasks>& groups) {
    const PreferencesTaskSource record;
    TaskAchievementConfigModel::Tasks shown;
    std::unordered_set<std::string> keys;
    for (const TaskVOModel::VOPtr& task : tasks) {
        // This test must come before the key is entered, or a claimed step would take the key and
        // hide the rest of its chain. With rows for 3, 5 and 10 under one key and 3 claimed, the
        // first is skipped, 5 enters the key and is shown, and 10 fails the next test. A claimed
        // row whose joinId is 0 still passes and is shown.
        if (task->joinId != 0 && task->IsClaim(record)) continue;
        if (!keys.insert(task->taskKey).second) continue;
        shown.push_back(task);
    }
    // Indexing the map creates the entry, so an empty list must not get that far: the screen makes
    // one item for each entry.
    if (!shown.empty()) groups[groupId] = std::move(shown);
}

// The reward kinds a task pays.
std::optional<GameRewardType> PaidKind(int rewardType) {
    // The table's number is compared as an int, so a value outside the three kinds ends as
    // nullopt, which Claim refuses before it records anything.
    switch (rewardType) {
        case static_cast<int>(GameRewardType::rewardMain):
            return GameRewardType::rewardMain;
        case static_cast<int>(GameRewardType::rewardGold):
            return GameRewardType::rewardGold;
        case static_cast<int>(GameRewardType::rewardAmazon):
            return GameRewardType::rewardAmazon;
        default:
            return std::nullopt;
    }
}

// Shows the reward's flight; the balance it shows growing is credited by the caller.
RewardTransition FlightOf(GameRewardType kind, float amount, const std::optional<engine::Vec2>& start) {
    RewardTransition flight;
    switch (kind) {
        case GameRewardType::rewardMain:
            flight.SetMainCash(amount);
            break;
        case GameRewardType::rewardAmazon:
            flight.SetAmazonCount(amount);
            break;
        // Gold lands here, as PaidKind lets no fourth kind through. The cast cuts a fraction from
        // the amount in the flight only; the credit uses the float.
        default:
            flight.SetCredits(static_cast<int>(amount));
            break;
    }
    if (start) flight.SetStartPos(start->x, start->y);
    flight.SetDefaultColor();
    return flight;
}

}  // namespace

TaskAchievementCtrl::TaskAchievementCtrl()
    : sceneShownListener_(this, &TaskAchievementCtrl::OnSceneShown),
      rebuildListener_(this, &TaskAchievementCtrl::OnRebuildRequest),
      newDayListener_(this, &TaskAchievementCtrl::OnNewDayMsg),
      claimListener_(this, &TaskAchievementCtrl::OnClaimRequest) {
    SetEnabledFlag(FeatureSwitches::IsOpenTaskAchievement);
}

void TaskAchievementCtrl::OnInit() {
    // Kept as a weak pointer, so the controller does not hold the model alive; RebuildGroups locks
    // it for each use.
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>(
        TaskAchievementConfigModel::kModelName);
}

void TaskAchievementCtrl::OnDispose() {
    model_.reset();
}

void TaskAchievementCtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::SceneShown, sceneShownListener_);
    ctrl.AddListener(CtrlMsg::RebuildTaskGroups, rebuildListener_);
    ctrl.AddListener(CtrlMsg::NewDay, newDayListener_);
    ctrl.AddListener(CtrlMsg::TaskItemAction, claimListener_);
}

void TaskAchievementCtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::SceneShown, sceneShownListener_);
    ctrl.RemoveListener(CtrlMsg::RebuildTaskGroups, rebuildListener_);
    ctrl.RemoveListener(CtrlMsg::NewDay, newDayListener_);
    ctrl.RemoveListener(CtrlMsg::TaskItemAction, claimListener_);
}

void TaskAchievementCtrl::OnSceneShown(const Payload&) {
    RebuildGroups();
}
void TaskAchievementCtrl::OnRebuildRequest(const Payload&) {
    RebuildGroups();
}
void TaskAchievementCtrl::OnNewDayMsg(const Payload&) {
    OnNewDay();
}

void TaskAchievementCtrl::RebuildGroups() {
    const std::shared_ptr<TaskAchievementConfigModel> model = model_.lock();
    if (!model) {
        LogUtil::LogWarningFormat("[{0}]no task model: the groups stay as they are", tag);
        return;
    }
    // All groups go first, because BuildGroup writes only a group that has something to show and
    // would leave an outdated one standing.
    model->groups.clear();
    BuildGroup(model->dailyTasks(), TaskAchievementConfigModel::DailyGroup, model->groups);
    BuildGroup(model->achievements(), TaskAchievementConfigModel::AchievementGroup, model->groups);
    // Posted last, so that a listener reading the groups finds both of them rebuilt.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::TasksRefreshed, Payload{});
}

void TaskAchievementCtrl::OnNewDay() {
    if (PreferencesMgr::HasInstance() && PreferencesMgr::Instance().IsReady()) {
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        // The two maps have to be emptied together. Old claims beside fresh counters would mark
        // today's tasks as claimed, and old counters without their claims would let yesterday's
        // finished tasks be claimed again. Both happen before the rebuild, which reads the claims
        // to choose the rows.
        prefs.Daily().clear();
        prefs.ClaimDailyTasks().clear();
        prefs.SaveDaily();
        prefs.SaveClaimDailyTasks();
    }
    RebuildGroups();
}

// RecordClaimedReward is the first step that writes. Each return before it leaves the record and
// the balances as they were, so a claim refused for a passing reason can be repeated later.
TaskAchievementCtrl::ClaimOutcome TaskAchievementCtrl::Claim(const TaskClaimRequest& request) {
    const TaskVOModel::VOPtr& task = request.task;
    if (!task) return ClaimOutcome::NotFinished;
    if (!PreferencesMgr::HasInstance() || !PreferencesMgr::Instance().IsReady()) {
        LogUtil::LogWarningFormat("[{0}]claim of {1}: no player record yet", tag, task->taskKey);
        return ClaimOutcome::NoRecord;
    }
    const PreferencesTaskSource record;
    if (task->IsClaim(record)) return ClaimOutcome::AlreadyClaimed;
    if (!task->IsFinish(record)) return ClaimOutcome::NotFinished;
    const std::optional<GameRewardType> kind = PaidKind(task->rewardType);
    if (!kind) {
        LogUtil::LogErrorFormat("[{0}]claim of {1}: reward type {2} is not a task reward", tag, task->taskKey,
                                task->rewardType);
        return ClaimOutcome::UnknownReward;
    }
    // Credit can be unset. Testing it before the claim is recorded keeps a claim from being used
    // up with nowhere to pay the reward.
    if (!RewardPopupServices::Credit) {
        LogUtil::LogWarningFormat("[{0}]claim of {1}: no balances to pay into, it waits", tag, task->taskKey);
        return ClaimOutcome::NoBalances;
    }
    // The target is part of what is recorded, so steps sharing a key are claimed one by one: with
    // targets 3 and 5, claiming "3" leaves "5" open. When the write is refused nothing is paid,
    // and the record is read again to tell a claim that is already there from a record that could
    // not take it.
    if (!TaskProgressHelper::Instance().RecordClaimedReward(
            task->Kind(), task->taskKey, std::to_string(task->value), task->GetTaskRewardData()))
        return task->IsClaim(record) ? ClaimOutcome::AlreadyClaimed : ClaimOutcome::NoRecord;
    const float amount = static_cast<float>(task->reward);
    RewardTransition flight = FlightOf(*kind, amount, request.flightStart);
    RewardPopupServices::CreditReward(*kind, amount);
    flight.Play({});
    LogUtil::LogFormat("[{0}]claimed {1} {2}: reward type {3}, {4}", tag, task->taskKey, task->value,
                       task->rewardType, task->reward);
    // Has to follow the recording, since the new claim decides which step of the chain is shown
    // next.
    RebuildGroups();
    return ClaimOutcome::Paid;
}

void TaskAchievementCtrl::OnClaimRequest(const Payload& payload) {
    // any_cast matches the exact type only, so the two accepted forms are tried in turn. The
    // outcome is dropped on this path; a direct caller of Claim receives it.
    if (const auto* request = std::any_cast<TaskClaimRequest>(&payload)) {
        Claim(*request);
    } else if (const auto* task = std::any_cast<TaskVOModel::VOPtr>(&payload)) {
        Claim(TaskClaimRequest{*task, std::nullopt});
    } else {
        LogUtil::LogWarningFormat("[{0}]a claim request without its task is ignored", tag);
    }
}

}  // namespace ProjectApp
