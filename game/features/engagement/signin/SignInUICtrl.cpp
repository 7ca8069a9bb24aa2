/*
 * Runs the sign-in from opening the screen to paying the reward. A tap goes through OnCollectClick
 * either straight to Collect or through an ad, whose answer returns by ticket to OnAdAnswer and
 * then to Collect. Collect checks the day again, pays, records the day and closes the screen, in
 * that order. Messages drive the rest: a new login day prepares the records, scene and gifts
 * messages may open the screen, and pause or quit settles the flights.
 */
#include "game/features/engagement/signin/SignInUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/signin/SignInRewards.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

using ZendricCore::AppDispatcher;
using ZendricCore::AppMsg;
using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricPlugin::ChannelMgr;

// The interstitial call is a replaceable function member; this is its default.
SignInUICtrl::SignInUICtrl()
    : showInterstitial([](AdAnswer answer) { ChannelMgr::Instance().ShowBackInterstitial(std::move(answer)); }),
      newDayListener_([this](const Payload&) { OnNewLoginDay(); }),
      gameStartListener_([this](const Payload&) {
          if (ShouldShow()) OpenUI({});
      }),
      giftsListener_([this](const Payload& payload) {
          if (payload.has_value() && ShouldShow()) OpenUI({});
      }),
      settleListener_([this](const Payload&) { payout_.SettleAll(); }) {}

uint32_t SignInUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenSignIn; }

uint32_t SignInUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseSignIn; }

void SignInUICtrl::OpenUI(const std::any& data) {
    // A fresh screen does not inherit the wait of an earlier one. The old ticket stays in
    // unanswered_, so its late answer can still collect.
    if (!screen_.IsLive()) waitingTicket_.reset();
    screen_.Open(this, data);
}

void SignInUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<SignInModel>(SignInModel::kModelName);
    // A token for ad callbacks. OnDispose drops it, and a new init makes another, so answers asked
    // for before a dispose never reach the controller.
    life_ = std::make_shared<int>(0);
    SignInPayout::SettleLeftOver();
}

void SignInUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    // Flights are credited now instead of waiting for their landing; a later landing finds its
    // credit paid.
    payout_.SettleAll();
    life_.reset();
    unanswered_.clear();
    waitingTicket_.reset();
    model_.reset();
}

void SignInUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::LoginDaysChanged, newDayListener_);
    ctrl.AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
    ctrl.AddListener(CtrlMsg::GiftsSwitchChanged, giftsListener_);
    // One listener serves both messages. Settling on both pause and quit is harmless, since a paid
    // credit is not paid twice.
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationPause, settleListener_);
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationQuit, settleListener_);
}

void SignInUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginDaysChanged, newDayListener_);
    ctrl.RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
    ctrl.RemoveListener(CtrlMsg::GiftsSwitchChanged, giftsListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationPause, settleListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationQuit, settleListener_);
}

bool SignInUICtrl::ShouldShow() const {
    const std::shared_ptr<SignInModel> signIn = model();
    // The cycle limit stops the automatic opening after day 7, even if the table and the records
    // go further.
    if (!signIn || !signIn->CanCollectToday() || signIn->CurrentDay() > SignInModel::kCycleDays) return false;
    return GameCommonHelper::Instance().IsGiftsSwitchOn();
}

void SignInUICtrl::OnNewLoginDay() {
    const std::shared_ptr<SignInModel> signIn = model();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!signIn || !local) return;
    // The order matters. Missing records are made first and are unfinished, so they do not trigger
    // a restart. After a full cycle the day is 8 and every record is finished; with
    // IsNeedSignAgain 1 the restart brings it back to day 1.
    local->SetIsFinishSignCurDay(false);
    signIn->EnsureRecords();
    signIn->RestartIfAllDone();
    RefreshScreen();
}

void SignInUICtrl::OnCollectClick(std::optional<engine::Vec2> flyStart) {
    const std::shared_ptr<SignInModel> signIn = model();
    if (!signIn || IsCollectPending() || !signIn->CanCollectToday()) return;
    flyStart_ = flyStart;
    // A video day pays only on a rewarded answer, whereas an interstitial day pays on whatever
    // answer comes. With both set, the video wins.
    if (signIn->TodayHasVideo()) {
        ChannelMgr::Instance().ShowRewardVideo(AnswerFor(AnswerNeeded::Reward), kVideoAdScene);
    } else if (signIn->TodayHasInterstitial()) {
        showInterstitial(AnswerFor(AnswerNeeded::Any));
    } else {
        Collect();
    }
}

SignInUICtrl::AdAnswer SignInUICtrl::AnswerFor(AnswerNeeded needed) {
    const uint64_t ticket = ++lastTicket_;
    unanswered_.insert(ticket);
    waitingTicket_ = ticket;
    RefreshScreen();
    // The callback captures a raw this, so it tests the token before touching the controller.
    std::weak_ptr<int> life = life_;
    return AdAnswer([this, life, ticket, needed](bool rewarded) {
        if (!life.expired()) OnAdAnswer(ticket, needed, rewarded);
    });
}

void SignInUICtrl::OnAdAnswer(uint64_t ticket, AnswerNeeded needed, bool rewarded) {
    // Erasing the ticket makes an answer count once: a second one for the same ad finds nothing
    // and is dropped.
    if (unanswered_.erase(ticket) == 0) return;
    // An answer to an older ad must not end the wait for a newer one: with ticket 2 waiting, the
    // answer to ticket 1 leaves it set.
    if (waitingTicket_ == ticket) waitingTicket_.reset();
    if (needed == AnswerNeeded::Reward && !rewarded) {
        RefreshScreen();
        return;
    }
    Collect();
}

void SignInUICtrl::Collect() {
    const std::shared_ptr<SignInModel> signIn = model();
    // Checked again because the day may have been collected while the ad ran, for example through
    // the answer to another ticket.
    if (!signIn || !signIn->CanCollectToday()) {
        LogUtil::LogWarningFormat("{0} today has nothing left to collect: nothing is paid", tag);
        RefreshScreen();
        return;
    }
    // The reward and the video flag must be read before SignToday, which moves the day on;
    // afterwards they would describe the next day's row.
    const SignInModel::Reward reward = signIn->GetTodayReward();
    // The flight's owed amount and the day's record are written in one frame.
    if (payout_.Pay(reward.type, reward.amount, flyStart_) == SignInPayout::Outcome::NoBalances) {
        RefreshScreen();
        return;
    }
    if (signIn->TodayHasVideo() && !SignInRewards::IconOf(reward.type).empty()) {
        KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
        RewardPopupServices::RewardedVideo(SignInRewards::VideoKindOf(reward.type),
                                           local ? local->IsFirstVideo() : true);
    }
    signIn->SignToday();
    CloseUI({});
}

void SignInUICtrl::RefreshScreen() const {
    if (SignInUI* open = screen()) open->Refresh();
}

}  // namespace ProjectApp
