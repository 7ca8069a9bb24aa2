/*
 * Reacts to five controller messages: one starts the popup sequence, one moves it on, and the
 * others set up helpers, pass on the invite count or trigger the first run. StartPopupSequence
 * builds a queue in which a step hands over to the following one through Next; a step that asked
 * for a popup leaves that call to ContinuePopupSequence, which finds it in waitingStep_.
 * RaffleClosed moves on whichever step is waiting, not just the raffle step.
 */
#include "game/net/CommonInitCtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/CommonInitSwitches.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/PlayerInfoHelper.h"
#include "game/net/TaskProgressHelper.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {
// The start of the day whose raffle popup the sequence offers.
constexpr int32_t kRaffleStartOfDay = 2;
}  // namespace

CommonInitCtrl::CommonInitCtrl()
    : startListener_(this, &CommonInitCtrl::StartPopupSequence),
      continueListener_(this, &CommonInitCtrl::ContinuePopupSequence),
      readyListener_(this, &CommonInitCtrl::InitHelpers),
      inviteListener_(this, &CommonInitCtrl::OnInviteCount),
      shownListener_(this, &CommonInitCtrl::OnGameShown) {}

// Clearing the flag lets the first showing after this controller is started again begin the popups
// anew.
void CommonInitCtrl::OnDispose() {
    StopSequence();
    shownStartDone_ = false;
}

void CommonInitCtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::StartStartupPopups, startListener_);
    ctrl.AddListener(CtrlMsg::RaffleClosed, continueListener_);
    ctrl.AddListener(CtrlMsg::PreferencesReady, readyListener_);
    ctrl.AddListener(CtrlMsg::InviteCountChanged, inviteListener_);
    ctrl.AddListener(CtrlMsg::SceneShownAfter, shownListener_);
}

void CommonInitCtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::StartStartupPopups, startListener_);
    ctrl.RemoveListener(CtrlMsg::RaffleClosed, continueListener_);
    ctrl.RemoveListener(CtrlMsg::PreferencesReady, readyListener_);
    ctrl.RemoveListener(CtrlMsg::InviteCountChanged, inviteListener_);
    ctrl.RemoveListener(CtrlMsg::SceneShownAfter, shownListener_);
}

void CommonInitCtrl::InitHelpers(const Payload&) {
    GameCommonHelper::Instance().Init();
    PlayerInfoHelper::Instance().Init();
    TaskProgressHelper::Instance().Init();
}

void CommonInitCtrl::OnInviteCount(const Payload& payload) {
    const int32_t* count = PayloadAs<int32_t>(payload, tag);
    if (!count) {
        LogUtil::LogWarningFormat("[{0}]Invite count message without an int count, ignored", tag);
        return;
    }
    TaskProgressHelper::Instance().UpdateTaskProgress(inviteTaskKey, *count);
}

void CommonInitCtrl::OnGameShown(const Payload&) {
    const std::shared_ptr<InfoModel> info = PlayerInfoHelper::Instance().infoModel();
    if (info && info->Invite()) TaskProgressHelper::Instance().UpdateTaskProgress(inviteTaskKey, info->Invite()->count);
    if (shownStartDone_) return;
    // Set before the dispatch, so another showing reported while the steps run does not start the
    // sequence over. The invite count above is passed on at each showing, the sequence start only
    // at the first.
    shownStartDone_ = true;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::StartStartupPopups, Payload{});
}

void CommonInitCtrl::StartPopupSequence(const Payload&) {
    // The older run is stopped first, so none of its steps can go on later.
    StopSequence();
    queue_ = std::make_unique<DelayActionQueue>();
    queue_->Add(CommonInitSwitches::IsOpenStartStep, DelayAction::Callback([this](DelayAction& step) {
              waitingStep_ = step.shared_from_this();
              step.Next();
          }))
        .Add(CommonInitSwitches::IsOpenOfflineStep, DelayAction::Callback([this](DelayAction& step) {
                 WaitOrGoOn(step, GameCommonHelper::Instance().IsOfflineOverFiveMinutes(),
                            CtrlMsg::StartupPopupStep2);
             }))
        .Add(CommonInitSwitches::IsOpenInviteStep, DelayAction::Callback([this](DelayAction& step) {
                 // The condition is worked out when the step runs, not when the queue is built, so
                 // it reflects a change made while an earlier popup was open. This step needs
                 // gifts off and the raffle step gifts on: with that switch unchanged, at most one
                 // of the two asks for its popup.
                 const bool wanted =
                     !PlayerInfoHelper::Instance().IsInvited() && !GameCommonHelper::Instance().IsGiftsSwitchOn();
                 WaitOrGoOn(step, wanted, CtrlMsg::StartupPopupStep4);
             }))
        .Add(CommonInitSwitches::IsOpenRaffleStep, DelayAction::Callback([this](DelayAction& step) {
                 // The count must match exactly: with gifts on, a value of 1 or 3 passes this step
                 // by and only 2 offers the raffle.
                 const bool wanted = GameCommonHelper::Instance().IsGiftsSwitchOn() &&
                                     PreferencesMgr::Instance().LoginGameTodayTimes() == kRaffleStartOfDay;
                 WaitOrGoOn(step, wanted, CtrlMsg::OpenRaffleAtStartup);
             }))
        .Add(DelayAction::Callback([this](DelayAction&) {
            // This step is added without a switch, so it closes each completed run; clearing the
            // handle makes a late RaffleClosed do nothing.
            waitingStep_.reset();
            LogUtil::Log(sequenceEndLog);
        }));
    queue_->Run();
}

void CommonInitCtrl::ContinuePopupSequence(const Payload&) {
    if (!waitingStep_) return;
    // Held locally: going on replaces the waiting step.
    const std::shared_ptr<DelayAction> step = waitingStep_;
    step->Next();
}

void CommonInitCtrl::WaitOrGoOn(DelayAction& step, bool popupWanted, uint32_t popupRequest) {
    // Kept before the dispatch, because a screen may report its popup closed from inside that
    // call, and ContinuePopupSequence must then find this step. Nothing here touches the step
    // after the dispatch, since it may already have gone on.
    waitingStep_ = step.shared_from_this();
    if (popupWanted && !CtrlDispatcher::Instance().HasAnyListener(popupRequest)) {
        LogUtil::LogWarningFormat("[{0}]No screen answers the start-up popup {1}; the popups go on", tag, popupRequest);
        popupWanted = false;
    }
    if (popupWanted) {
        CtrlDispatcher::Instance().Dispatch(popupRequest, Payload{});
    } else {
        step.Next();
    }
}

// The handle is dropped first, so a RaffleClosed that arrives later finds nothing to move on.
// Before the first run there is no queue to stop.
void CommonInitCtrl::StopSequence() {
    waitingStep_.reset();
    if (queue_) queue_->Stop();
    queue_.reset();
}

}  // namespace ProjectApp
