/*
 * Draws the sign-in days and the collect button from SignInModel and passes collect taps to
 * SignInUICtrl, which decides and pays. The screen stores no day state: Refresh reads the model
 * again, so the controller calls it after a change. The button also depends on whether the
 * controller is waiting for an ad, which is why it has its own refresh step.
 */
#include "game/features/engagement/signin/SignInUI.h"

#include <memory>
#include <optional>
#include <vector>

#include "game/features/engagement/signin/SignInModel.h"
#include "game/features/engagement/signin/SignInRewards.h"
#include "game/features/engagement/signin/SignInUICtrl.h"
#include "game/net/ModularEventData.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/UIPositionHelper.h"

namespace ProjectApp {

using KV302_dailySignIn::com_box;

void SignInUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV302_dailySignIn";
    info.componentName = "com_checkIn";
    info.layer = ZendricCore::UILayer::FullScreen;
    info.uiType = ZendricCore::UIType::FullScreenUI;
    info.isBlockWorldInput = true;
    info.isMask = true;
    info.isOpenAnim = true;
}

// The cast is unchecked: uiCtrl must be set and must be a SignInUICtrl before anything here uses
// it.
SignInUICtrl& SignInUI::ctrl() const { return static_cast<SignInUICtrl&>(*uiCtrl); }

void SignInUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->SetTitle("CLOSE");
    // The click handlers hold the screen weakly, so they do not keep it alive, and a tap on a
    // screen that is gone or already closing does nothing.
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_close->onClick().Add([self] {
        if (auto ui = self.lock(); ui && !ui->isClose) ui->RequestClose();
    });
    v->btn_claim->onClick().Add([self] {
        if (auto ui = std::static_pointer_cast<SignInUI>(self.lock()); ui && !ui->isClose) ui->OnCollectClick();
    });
}

void SignInUI::OnSetData(const std::any&) {
    ModularEventData data;
    data.modular = ModularName;
    StatisticCtrl::LogCommonEvent(data, StatisticCtrl::kModularUseEvent);
    Refresh();
}

com_box* SignInUI::DayBox(int day) const {
    auto* v = binding();
    if (!v || !v->com_days) return nullptr;
    // Day 1 is child 0. A child of another type ends as null through the dynamic_cast.
    engine::GuiObject* child = v->com_days->GetChildAt(day - 1);
    return day >= 1 ? dynamic_cast<com_box*>(child) : nullptr;
}

std::string SignInUI::StateWord(int day, bool finished) const {
    const std::shared_ptr<SignInModel> signIn = ctrl().model();
    // The current day is tested first because a collect already moved it on: after day 3 is
    // collected the current day is 4, so day 4 reads "TOMORROW" and day 3 "TAKEN". Once the taken
    // flag is cleared, day 4 reads "TODAY".
    if (signIn && day == signIn->CurrentDay()) return signIn->IsTodayTaken() ? "TOMORROW" : "TODAY";
    return finished ? "TAKEN" : "LATER";
}

void SignInUI::Refresh() {
    auto* v = binding();
    const std::shared_ptr<SignInModel> signIn = ctrl().model();
    if (!v || !signIn) return;
    // Done before the check for rows, so the button still gets its title and is disabled when the
    // table is empty.
    RefreshCollectButton();
    const std::vector<NewSignsVOModel::VOPtr> rows = signIn->GetRows();
    if (rows.empty()) return;
    const int current = signIn->CurrentDay();
    for (int d = 0; d < v->com_days->numChildren(); ++d) {
        auto* box = dynamic_cast<com_box*>(v->com_days->GetChildAt(d));
        if (!box) continue;
        const int day = d + 1;
        // The first row stands in for a box beyond the table; the empty check above makes rows[0]
        // and rows.back() valid.
        const NewSignsVOModel::VOPtr& row = d < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(d)] : rows[0];
        const bool finished = signIn->IsDayFinished(d);
        box->txt_reward->SetText(SignInRewards::AmountText(row->rewardType, row->reward));
        box->ldr_reward->SetURL(SignInRewards::IconOf(row->rewardType));
        box->txt_day->SetText("DAY " + std::to_string(day));
        box->txt_state->SetText(StateWord(day, finished));
        // The current day stays on the open page even if its record is finished.
        box->ctrl_state->SetSelectedIndex(day != current && finished ? ClaimedPage : OpenPage);
    }
    // The large day follows the table's last row: seven rows give index 6 and "DAY 7".
    const int lastIndex = static_cast<int>(rows.size()) - 1;
    const NewSignsVOModel::VOPtr& last = rows.back();
    const bool lastFinished = signIn->IsDayFinished(lastIndex);
    v->ldr_day7Reward->SetURL(SignInRewards::IconOf(last->rewardType));
    v->txt_day7Reward->SetText(SignInRewards::AmountText(last->rewardType, last->reward));
    v->txt_day7->SetText("DAY " + std::to_string(lastIndex + 1));
    v->txt_day7State->SetText(StateWord(lastIndex + 1, lastFinished));
    v->ctrl_day7State->SetSelectedIndex(lastFinished ? ClaimedPage : OpenPage);
}

void SignInUI::RefreshCollectButton() {
    auto* v = binding();
    const std::shared_ptr<SignInModel> signIn = ctrl().model();
    if (!v || !signIn) return;
    const bool collectable = signIn->CanCollectToday();
    // The video mark needs a collectable day, so a taken day shows the plain button even if the
    // next day's row has a video.
    const bool video = collectable && signIn->TodayHasVideo();
    v->btn_claim->ctrl_video->SetSelectedIndex(video ? VideoPage : PlainPage);
    const bool waiting = ctrl().IsCollectPending();
    v->btn_claim->SetEnabled(collectable && !waiting);
    // Waiting comes first: during an ad the day is usually still collectable, and the title would
    // otherwise invite another tap.
    if (waiting) {
        v->btn_claim->SetTitle(WaitingTitle);
    } else if (collectable) {
        v->btn_claim->SetTitle(video ? VideoCollectTitle : CollectTitle);
    } else {
        v->btn_claim->SetTitle(signIn->IsTodayTaken() ? TakenTitle : NoRewardTitle);
    }
}

void SignInUI::OnCollectClick() {
    auto* v = binding();
    // Stays empty without the marker, and the payout then leaves the flight's start position
    // unset.
    std::optional<engine::Vec2> start;
    if (v && v->graph_flyStart) start = UIPositionHelper::GetRootPosition(v->graph_flyStart.get());
    ctrl().OnCollectClick(start);
}

}  // namespace ProjectApp
