/*
 * Fills the members WakeUpUI works with from the package view; without a matching view they stay
 * unset, which the screen's methods allow for.
 */
#include "game/features/engagement/wakeup/WakeUpUISkin.h"

namespace ProjectApp {

void WakeUpUISkin::OnCreate() {
    WakeUpUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    inactiveFriendsText = v->txt_inactiveCount;
    friendsText = v->txt_wakeUpCount;
    pendingCommissionText = v->txt_pendingCount;
    totalCommissionText = v->txt_total;
    rankController = v->ctrl_rank;
    closeButton = v->btn_close;
    wakeUpButton = v->btn_wakeUp;
    inviteButton = v->btn_invite;
    // This widget needs converting to a GuiButton, and the null check is there because refAs is
    // called through it.
    if (v->btn_needHelp) helpButton = v->btn_needHelp->refAs<engine::GuiButton>();
    commissionList = v->list_ranking;
}

}  // namespace ProjectApp
