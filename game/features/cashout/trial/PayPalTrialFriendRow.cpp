/*
 * Binds one friend record to a reused list item and answers its wake-up button locally. OnBind
 * prepares the button and OnRefresh draws the record, and a missing view makes either of them skip
 * its work on the controls.
 */
#include "game/features/cashout/trial/PayPalTrialFriendRow.h"

#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

void PayPalTrialFriendRow::OnBind() {
    BaseListRow::OnBind();
    auto* v = view.get();
    if (!v) return;
    v->btn_wakeUp->SetTitle("WAKE UP");
    // Rows are reused by the list: the handler is replaced, never added twice.
    v->btn_wakeUp->onClick().Set([this] { OnClickWakeUp(); });
}

void PayPalTrialFriendRow::RemoveListener() {
    if (auto* v = view.get()) v->btn_wakeUp->onClick().Clear();
}

const PayPalTrialFriendsArgs* PayPalTrialFriendRow::record() const {
    // The pointer form of any_cast gives null instead of throwing when data is empty or holds
    // another type.
    return std::any_cast<PayPalTrialFriendsArgs>(&data);
}

void PayPalTrialFriendRow::OnRefresh() {
    const PayPalTrialFriendsArgs* friendRecord = record();
    auto* v = view.get();
    if (!friendRecord || !v) return;
    v->txt_nick->SetText(friendRecord->nick);
    GameCommonHelper::Instance().LoadAvatar(v->ldr_avatar.get(), friendRecord->icon);
}

void PayPalTrialFriendRow::OnClickWakeUp() {
    GameCommonHelper::Instance().ShowTip(kWakeUpTip);
    if (auto* v = view.get()) v->ctrl_state->SetSelectedIndex(kWokenUpPage);
}

}  // namespace ProjectApp
