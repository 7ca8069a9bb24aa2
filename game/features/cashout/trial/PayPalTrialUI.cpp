/*
 * Draws the trial screen from PayPalTrialModel and runs two one-second countdowns, one to the end
 * of the online requirement and one to the next video. Refresh is the centre: it redraws the texts
 * and the page and then restarts both countdowns, and a countdown that reaches its end calls
 * Refresh again so that the page moves on. Each tick works out the remaining time from the model's
 * deadline and the server clock, so a late tick causes no drift. Clicks go straight to the
 * controller.
 */
#include "game/features/cashout/trial/PayPalTrialUI.h"

#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/util/time/TimeUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"
#include "game/features/cashout/trial/PayPalTrialText.h"
#include "game/features/cashout/trial/PayPalTrialUICtrl.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// A text with n colons gives n + 1 parts: "01:02:03" becomes "01", "02" and "03".
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', begin)) {
        parts.push_back(text.substr(begin, colon - begin));
        begin = colon + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

}  // namespace

PayPalTrialUI::~PayPalTrialUI() {
    // The tasks are disposed directly because the Stop methods would also write to the controls
    // and read the model.
    if (onlineTimer_) onlineTimer_->Dispose();
    if (adTimer_) adTimer_->Dispose();
}

void PayPalTrialUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS610_paypalTrial";
    info.componentName = "com_paypalTrial";
    info.layer = ZendricCore::UILayer::Normal;
    info.isOpenAnim = true;
    info.isMask = true;
}

PayPalTrialUICtrl& PayPalTrialUI::ctrl() const {
    // Requires uiCtrl to point to a PayPalTrialUICtrl; the cast does not check it.
    return static_cast<PayPalTrialUICtrl&>(*uiCtrl);
}

PayPalTrialModel* PayPalTrialUI::model() const {
    // The pointer is borrowed, so callers fetch it anew in each method and do not store it.
    return ctrl().model().get();
}

void PayPalTrialUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->txt3->SetText(kTitle);
    v->btn_close->SetTitle("CLOSE");
    v->btn_redeem->SetTitle("REDEEM");
    v->btn_share->SetTitle("SHARE");
    v->btn_friends->SetTitle("FRIENDS");
    // The handlers capture the controller and not the screen, so the controller must live as long
    // as the buttons can be clicked.
    PayPalTrialUICtrl* owner = &ctrl();
    v->btn_close->onClick().Add([owner] { owner->OnClickClose(); });
    v->btn_redeem->onClick().Add([owner] { owner->OnClickRedeem(); });
    v->btn_cutTime->onClick().Add([owner] { owner->OnClickAd(); });
    v->btn_share->onClick().Add([owner] { owner->OnClickShare(); });
    v->btn_friends->onClick().Add([owner] { owner->OnClickFriends(); });
}

void PayPalTrialUI::OnSetData(const std::any&) {
    auto* v = binding();
    if (!v) return;
    v->ctrl_state->SetSelectedIndex(PayPalTrialModel::kPageCooldown);
    // ChooseState leaves the button unchanged on the online and complete pages, so it needs this
    // known starting state: opened on one of those pages, it stays disabled.
    v->btn_cutTime->SetEnabled(false);
    Refresh();
}

void PayPalTrialUI::OnClose() {
    StopOnlineCountdown();
    StopAdCountdown();
}

int PayPalTrialUI::Page() const {
    auto* v = binding();
    // -1 stands for a screen without a binding, since the pages count from 0.
    return v ? v->ctrl_state->selectedIndex() : -1;
}

void PayPalTrialUI::Refresh() {
    auto* v = binding();
    PayPalTrialModel* trial = model();
    if (!v || !trial) return;
    const GameCommonHelper& helper = GameCommonHelper::Instance();
    v->btn_cutTime->txt_title->SetText(PayPalTrialText::AdButtonTitle(trial->AdReduceHours));
    v->txt_amount->SetText(
        PayPalTrialText::AmountText(helper.GetCurrency(), helper.GetUsdRate(), trial->FirstRedeemUsd));
    v->txt_onlineProgress->SetText(PayPalTrialText::ProgressText(trial->GetOnlineDoneCount(),
                                                                 PayPalTrialModel::GetOnlineRequiredCount()));
    v->txt_friendsProgress->SetText(
        PayPalTrialText::ProgressText(trial->GetFriendCount(), trial->RequireFriendsCount));
    v->btn_redeem->SetEnabled(trial->CanRedeem());
    RefreshState();
    // Both Start methods stop their old task first, so repeated refreshes never leave two tasks of
    // one kind running.
    StartOnlineCountdown();
    StartAdCountdown();
}

void PayPalTrialUI::RefreshState() {
    auto* v = binding();
    PayPalTrialModel* trial = model();
    if (!v || !trial) return;
    const PayPalTrialModel::ScreenState state = trial->ChooseState();
    v->ctrl_state->SetSelectedIndex(state.page);
    if (state.adButton != PayPalTrialModel::AdButton::Unchanged)
        v->btn_cutTime->SetEnabled(state.adButton == PayPalTrialModel::AdButton::Enabled);
}

ZendricCore::TimerTaskPtr PayPalTrialUI::StartSecondTimer(void (PayPalTrialUI::*tick)()) {
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("{0}no timer runs: the countdown stands still", tag);
        return nullptr;
    }
    // The repeating task holds the screen weakly, so it does not keep it alive; locking it in the
    // callback keeps it alive until the tick ends.
    std::weak_ptr<BaseUI> self = weak_from_this();
    return timer->AddRepeatTimer(ZendricCore::TimerTask::INFINITE_LOOP, 1.0f,
                                 ZendricCore::TimerTask::Callback([self, tick](ZendricCore::TimerTask&) {
                                     if (auto screen = std::static_pointer_cast<PayPalTrialUI>(self.lock()))
                                         ((*screen).*tick)();
                                 }));
}

void PayPalTrialUI::StartOnlineCountdown() {
    StopOnlineCountdown();
    PayPalTrialModel* trial = model();
    if (!trial || trial->OnlineDoneTime - PayPalTrialModel::Now() <= 0) return;
    // Shows the remaining time at once, without waiting for the timer's first tick.
    OnlineTick();
    onlineTimer_ = StartSecondTimer(&PayPalTrialUI::OnlineTick);
    // Stays true once a task was made; a null task does not set it. Until then StopOnlineCountdown
    // leaves the digits untouched.
    onlineTimerEverStarted_ = onlineTimerEverStarted_ || onlineTimer_ != nullptr;
}

void PayPalTrialUI::StopOnlineCountdown() {
    if (!onlineTimerEverStarted_) return;
    if (onlineTimer_) {
        onlineTimer_->Dispose();
        onlineTimer_.reset();
    }
    // On a restart with time left these zeros are overwritten at once by the OnlineTick call in
    // StartOnlineCountdown.
    if (auto* v = binding()) {
        v->txt_hours->SetText("000");
        v->txt_minutes->SetText("00");
        v->txt_seconds->SetText("00");
    }
}

void PayPalTrialUI::OnlineTick() {
    PayPalTrialModel* trial = model();
    auto* v = binding();
    if (!trial || !v) return;
    const int64_t remaining = trial->OnlineDoneTime - PayPalTrialModel::Now();
    if (remaining <= 0) {
        StopOnlineCountdown();
        // This does not loop: Refresh calls StartOnlineCountdown, which starts no new task once
        // the deadline has passed.
        Refresh();
        return;
    }
    // 3725 seconds gives "01", "02" and "05"; 360000 seconds gives "100" in the hours field.
    const std::vector<std::string> parts = SplitAtColons(PayPalTrialText::FormatHms(remaining));
    if (parts.size() != 3) return;
    v->txt_hours->SetText(parts[0]);
    v->txt_minutes->SetText(parts[1]);
    v->txt_seconds->SetText(parts[2]);
}

void PayPalTrialUI::StartAdCountdown() {
    StopAdCountdown();
    PayPalTrialModel* trial = model();
    // Matches the strict test in ChooseState, so a task still runs when exactly 0 seconds are
    // left.
    if (!trial || trial->NextAdTime - PayPalTrialModel::Now() < 0) return;
    adTimer_ = StartSecondTimer(&PayPalTrialUI::AdTick);
    adTimerEverStarted_ = adTimerEverStarted_ || adTimer_ != nullptr;
}

void PayPalTrialUI::StopAdCountdown() {
    if (!adTimerEverStarted_) return;
    if (adTimer_) {
        adTimer_->Dispose();
        adTimer_.reset();
    }
    // Redraws only the page and the ad button. A full Refresh here would call StartAdCountdown,
    // which calls this method again, without end.
    RefreshState();
}

void PayPalTrialUI::AdTick() {
    PayPalTrialModel* trial = model();
    auto* v = binding();
    if (!trial || !v) return;
    const int64_t remaining = trial->NextAdTime - PayPalTrialModel::Now();
    // At exactly 0 ChooseState still answers cooldown, so Refresh starts a new task; a tick at -1
    // then stops it, and the refresh can leave the cooldown page.
    if (remaining <= 0) {
        StopAdCountdown();
        Refresh();
        return;
    }
    v->txt_adCountdown->SetText(ZendricCore::TimeUtil::FormatMinSec(static_cast<int>(remaining)));
}

}  // namespace ProjectApp
