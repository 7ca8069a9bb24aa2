/*
 * Hands the widgets of the row's view to TaskAchievementItem after the base creation step; without
 * a view they stay unset.
 */
#include "game/features/engagement/tasks/TaskItemSkin.h"

namespace ProjectApp {

void TaskItemSkin::OnCreate() {
    TaskAchievementItem::OnCreate();
    auto* v = view.get();
    if (!v) return;
    rewardText = v->txt_reward;
    nameText = v->txt_name;
    progressText = v->txt_progress;
    claimButton = v->btn_claim;
    progressBar = v->pb_progress;
}

}  // namespace ProjectApp
