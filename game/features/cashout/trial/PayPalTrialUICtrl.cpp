/*
 * Turns server replies and button clicks into model changes, requests and redraws of the trial
 * screen. Trial info and friends replies go into the model first and RefreshScreen runs after, so
 * the redraw reads the new state. The model is held weakly and net_ exists only from
 * AddServerListener on, so each use checks for them. A reward video answers later through self_, a
 * shared cell that outlives no controller unnoticed.
 */
#include "game/features/cashout/trial/PayPalTrialUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricPlugin::ChannelMgr;

// self_ is a small shared cell holding this controller's raw pointer. Callbacks keep a weak
// reference to the cell instead of capturing the controller itself.
PayPalTrialUICtrl::PayPalTrialUICtrl()
    : gameStartListener_(this, &PayPalTrialUICtrl::OnGameStart),
      self_(std::make_shared<PayPalTrialUICtrl*>(this)) {
    SetEnabledFlag(FeatureSwitches::IsOpenPayPalTrial);
}

// Empties the cell before it is released, so a holder that still has it locked reads null instead
// of a dangling pointer.
PayPalTrialUICtrl::~PayPalTrialUICtrl() {
    *self_ = nullptr;
}

uint32_t PayPalTrialUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenPayPalTrial;
}
uint32_t PayPalTrialUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::ClosePayPalTrial;
}

void PayPalTrialUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<PayPalTrialModel>(PayPalTrialModel::kModelName);
    if (model_.expired()) LogUtil::LogErrorFormat("{0}OnInit: no {1}", tag, PayPalTrialModel::kModelName);
}

// The screen goes before the model link, so a screen that asks this controller for the model while
// closing can still get it.
void PayPalTrialUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    model_.reset();
}

void PayPalTrialUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void PayPalTrialUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void PayPalTrialUICtrl::AddServerListener() {
    // Made on the first call and kept by RemoveServerListener, so adding the listeners again
    // reuses the same object.
    if (!net_) net_ = std::make_unique<PayPalTrialNet>(*this);
    net_->AddListeners();
}

void PayPalTrialUICtrl::RemoveServerListener() {
    if (net_) net_->RemoveListeners();
}

void PayPalTrialUICtrl::OpenUI(const std::any& data) {
    // Leaves before the entry event, so a request made while the gifts switch is off is not
    // counted either.
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn()) return;
    ChannelMgr::Instance().OnEvent(StatisticEventNames::PayPalTrialEntryClick);
    // invitedUids_ has no value until an info reply carries an invite part, and may hold an empty
    // list after one. Both cases send no friends request, and the screen opens all the same.
    if (net_ && invitedUids_ && !invitedUids_->empty()) net_->SendFriendsInfo(*invitedUids_);
    screen_.Open(this, data);
}

void PayPalTrialUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void PayPalTrialUICtrl::OnGameStart(const Payload&) {
    if (net_) net_->SendInfoRequest();
}

// One reply may carry the trial part, the invite part, both or neither. Each step tests its own
// part and leaves its state untouched when that part is missing.
void PayPalTrialUICtrl::OnInfo(const Protocol::S2C_info_data& data) {
    OnPayPalTrialInfoUpdate(data);
    OnInviteInfoUpdate(data);
}

void PayPalTrialUICtrl::OnPayPalTrialInfoUpdate(const Protocol::S2C_info_data& data) {
    if (!data.paypal_trial) return;
    LogUtil::Log(std::string(tag) +
                 " OnPayPalTrialInfoUpdate() info:" + ZendricCore::JsonUtil::ToJson(*data.paypal_trial));
    if (const std::shared_ptr<PayPalTrialModel> trial = model()) {
        trial->ApplyTrialInfo(*data.paypal_trial, PayPalTrialModel::Now());
    }
    RefreshScreen();
    // Posted last, so listeners find the model and an open screen already up to date. It is posted
    // even when the model is gone.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PayPalTrialUpdated, Payload{});
}

void PayPalTrialUICtrl::OnInviteInfoUpdate(const Protocol::S2C_info_data& data) {
    if (!data.invite) return;
    // An invite part without a friends list stores an empty list, so uids from an earlier reply do
    // not linger.
    invitedUids_ = data.invite->friends.value_or(std::vector<std::string>{});
    // The uids are other players': only their number is logged.
    if (data.invite->friends)
        LogUtil::LogFormat("{0} OnInviteInfoUpdate() friends: {1}", tag, invitedUids_->size());
}

void PayPalTrialUICtrl::OnFriendInfoRespond(const Protocol::S2C_friends_info_data& data) {
    // result is a reference, so none must live as long as it does. A reply without a list thus
    // clears the model's friends.
    const std::vector<Protocol::FriendInfo> none;
    const std::vector<Protocol::FriendInfo>& result = data.result ? *data.result : none;
    // Uids, nicks and pictures are other players': only their number is logged.
    LogUtil::LogFormat("{0} OnFriendInfoRespond() friends: {1}", tag, result.size());
    if (const std::shared_ptr<PayPalTrialModel> trial = model()) trial->ReplaceFriends(result);
    RefreshScreen();
}

void PayPalTrialUICtrl::OnReduceTimeResult(const Protocol::S2C_paypaltrial_reduce_time_data& data) {
    // Only status 0 counts as done. Any other value leaves the screen alone and asks for nothing.
    if (data.status != 0) {
        LogUtil::LogWarningFormat("{0}reduce time refused with status {1}", tag, data.status);
        return;
    }
    RefreshScreen();
    // The shorter online time is the server's: its new state brings it.
    if (net_) net_->SendInfoRequest();
}

void PayPalTrialUICtrl::OnReduceVideoResult(VideoOutcome outcome) {
    if (outcome != VideoOutcome::Watched) return;
    ChannelMgr::Instance().OnEvent(StatisticEventNames::PayPalTrialAdSuccess);
    if (net_) net_->SendReduceTime();
    if (const std::shared_ptr<PayPalTrialModel> trial = model()) {
        // The cooldown runs from the model's clock, not from the server's reply. With Now() at
        // 1000 and AdCooldownSeconds at 60, NextAdTime becomes 1060.
        trial->NextAdTime = static_cast<int32_t>(PayPalTrialModel::Now() + trial->AdCooldownSeconds);
    }
}

void PayPalTrialUICtrl::OnClickClose() {
    CloseUI({});
}

void PayPalTrialUICtrl::OnClickAd() {
    ChannelMgr::Instance().OnEvent(StatisticEventNames::PayPalTrialAdClick);
    // The callback captures this weak copy rather than the controller, because the video may end
    // after the controller is destroyed.
    std::weak_ptr<PayPalTrialUICtrl*> self = self_;
    ChannelMgr::Instance().ShowRewardVideo(
        ChannelMgr::ResultCallback([self](bool watched) {
            if (auto ctrl = self.lock(); ctrl && *ctrl)
                (*ctrl)->OnReduceVideoResult(watched ? VideoOutcome::Watched : VideoOutcome::NotWatched);
        }),
        kNoAdScene);
}

void PayPalTrialUICtrl::OnClickRedeem() {
    ChannelMgr::Instance().OnEvent(StatisticEventNames::PayPalTrialRedeem);
    // No request claims the trial amount: the player is told so rather than left waiting.
    GameCommonHelper::Instance().ShowTip(kRedeemNotOfferedTip);
}

void PayPalTrialUICtrl::OnClickShare() {
    ChannelMgr::Instance().SharePayPalTrial();
}

void PayPalTrialUICtrl::OnClickFriends() {
    const std::shared_ptr<PayPalTrialModel> trial = model();
    // A missing model, a list not received yet and an empty list all end in the same tip.
    if (trial && trial->Friends && !trial->Friends->empty()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPayPalTrialFriends, Payload{});
        return;
    }
    GameCommonHelper::Instance().ShowTip(kNoFriendsTip);
}

void PayPalTrialUICtrl::RefreshScreen() const {
    // Does nothing while the screen is closed, so reply handlers may call it at any time.
    if (PayPalTrialUI* open = screen()) open->Refresh();
}

}  // namespace ProjectApp
