#pragma once
// Start-up work shared by the features once the player record is ready: it
// initialises the common getter singletons (GameCommonHelper, PlayerInfoHelper,
// TaskProgressHelper, in this order), feeds the invite count into task
// progress ("Invite_N_Friends") when it changes and when the game is shown,
// and runs the start-up popup sequence.
//
// The popup sequence starts once per run, when the game is first shown
// (CtrlMsg SceneShownAfter), and again on CtrlMsg StartStartupPopups. It is a
// queue of steps, each
// put in when its CommonInitSwitches switch is on: the start step; the offline
// step (away more than five minutes: requests StartupPopupStep2); the invite
// step (not invited and gifts off: requests StartupPopupStep4); the raffle
// step (gifts on and the second start of the day: requests
// OpenRaffleAtStartup); then the end step, which logs "游戏启动弹窗流程结束". A
// step that requested its popup waits until the popup reports it closed
// (CtrlMsg RaffleClosed); any other step goes on at once. A popup that no
// screen answers (no listener for its request) could never report it closed,
// so its step goes on at once too, with a warning, instead of holding the
// popups after it for the rest of the run. One sequence exists at a time: a
// new start drops the running one with its waiting step.
//
// An invite-count payload that is not an int32_t is logged and ignored.
// Registered as "CommonInitCtrl". Main thread only.

#include <cstdint>
#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/tasks/DelayActionQueue.h"

namespace ProjectApp {

class CommonInitCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "CommonInitCtrl";
    static constexpr const char* inviteTaskKey = "Invite_N_Friends";
    static constexpr const char* sequenceEndLog = "游戏启动弹窗流程结束";

    CommonInitCtrl();

    // A step of the popup sequence is waiting for its popup to close.
    bool IsWaiting() const { return waitingStep_ != nullptr; }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void StartPopupSequence(const ZendricCore::Payload& payload);
    void ContinuePopupSequence(const ZendricCore::Payload& payload);
    void InitHelpers(const ZendricCore::Payload& payload);
    void OnInviteCount(const ZendricCore::Payload& payload);
    void OnGameShown(const ZendricCore::Payload& payload);

    // Keeps the step as the waiting one; when the popup is wanted, posts its
    // request and stays, else goes on at once.
    void WaitOrGoOn(ZendricCore::DelayAction& step, bool popupWanted, uint32_t popupRequest);
    void StopSequence();

    std::unique_ptr<ZendricCore::DelayActionQueue> queue_;
    // Whether the game's first showing has started the sequence this run.
    bool shownStartDone_ = false;
    // Shared with the queue, which owns its steps: the kept handle turns inert
    // once the queue is replaced or stopped (its Next then does nothing).
    std::shared_ptr<ZendricCore::DelayAction> waitingStep_;
    ZendricCore::Action<const ZendricCore::Payload&> startListener_;
    ZendricCore::Action<const ZendricCore::Payload&> continueListener_;
    ZendricCore::Action<const ZendricCore::Payload&> readyListener_;
    ZendricCore::Action<const ZendricCore::Payload&> inviteListener_;
    ZendricCore::Action<const ZendricCore::Payload&> shownListener_;
};

}  // namespace ProjectApp
