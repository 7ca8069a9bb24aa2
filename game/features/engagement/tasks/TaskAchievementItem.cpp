/*
 * Draws one task against the player's record and turns a tap into a claim request. OnRefresh works
 * out progress, finished and claimed anew each time. OnClickClaim only posts a message: the row
 * neither pays nor marks itself claimed, so its button changes with a later refresh.
 */
#include "game/features/engagement/tasks/TaskAchievementItem.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "game/data/player/PreferencesTaskSource.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/tasks/TaskClaimRequest.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

namespace {
// The multiplication sign in the one form every screen of the game can draw.
constexpr const char* kTimes = "x";
// What the row's own numbers (its progress) read as in the picture: "progress 3/5".
constexpr const char* kRowName = "progress";
}  // namespace

std::string TaskAchievementItem::RewardText(const TaskVO& task) {
    const float amount = static_cast<float>(task.reward);
    switch (task.rewardType) {
        case static_cast<int>(GameRewardType::rewardMain):
            return kTimes + RewardPopupServices::RewardText(GameRewardType::rewardMain, amount);
        case static_cast<int>(GameRewardType::rewardAmazon):
            return kTimes + RewardPopupServices::RewardText(GameRewardType::rewardAmazon, amount) +
                   " gift cards";
        default:
            return kTimes + RewardPopupServices::RewardText(GameRewardType::rewardGold, amount) + " gold";
    }
}

void TaskAchievementItem::OnBind() {
    BaseListRow::OnBind();
    if (auto* v = view.get()) v->SetName(kRowName);
    // Rows are reused by the list: the handler is replaced, never added twice.
    if (claimButton) claimButton->onClick().Set([this] { OnClickClaim(); });
}

void TaskAchievementItem::RemoveListener() {
    if (claimButton) claimButton->onClick().Clear();
}

void TaskAchievementItem::SetData(std::any value) {
    const auto* task = std::any_cast<TaskVOModel::VOPtr>(&value);
    // A null task is refused like data of another type, so task_ never returns to null once it is
    // set.
    if (!task || !*task) {
        ZendricCore::LogUtil::LogWarningFormat("[{0}]row data without a task is ignored", tag);
        return;
    }
    // Stored before the base class takes the data, so that a refresh from there on draws the new
    // task.
    task_ = *task;
    BaseListRow::SetData(std::move(value));
}

void TaskAchievementItem::OnRefresh() {
    if (!task_) return;
    const TaskVO& task = *task_;
    const PreferencesTaskSource record;
    // Progress beyond the target is held at it: a record of 7 for a target of 5 shows "5/5" and a
    // bar at 100.
    const int shown = std::min(task.GetRecord(record), task.value);
    const bool finished = task.IsFinish(record);
    const bool claimed = task.IsClaim(record);
    if (nameText) nameText->SetText(task.GetName());
    if (rewardText) rewardText->SetText(RewardText(task));
    if (progressBar) {
        // Both numbers are cast before the division, as 2 / 8 in whole numbers would be 0 instead
        // of 25 percent. The test of the target also keeps a 0 out of the divisor.
        const float percent =
            task.value > 0 ? static_cast<float>(shown) / static_cast<float>(task.value) * 100.0f : 100.0f;
        progressBar->SetValue(percent);
    }
    if (progressText) progressText->SetText(std::to_string(shown) + "/" + std::to_string(task.value));
    if (claimButton) {
        claimButton->SetTitle(claimed ? DoneTitle : ClaimTitle);
        // Finished alone is not enough, since a claimed task can still be at its target.
        claimButton->SetEnabled(finished && !claimed);
    }
}

void TaskAchievementItem::OnClickClaim() {
    if (!task_) return;
    TaskClaimRequest request{task_, std::nullopt};
    // Taken at the tap, so the flight starts where the button stands at that moment. Without a
    // button the start stays empty, and FlightOf then sets none.
    if (claimButton) request.flightStart = UIPositionHelper::GetRootPosition(claimButton.get());
    ctrlDispatcher->Dispatch(CtrlMsg::TaskItemAction, ZendricCore::Payload{request});
}

}  // namespace ProjectApp
