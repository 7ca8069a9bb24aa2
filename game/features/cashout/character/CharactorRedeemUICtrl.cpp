/*
 * Holds the redeem screen and feeds elapsed clock time to the character waits. Init starts a timer
 * loop whose callback passes the clock reading to CountWaitSeconds, which hands whole seconds to
 * KVCtrl; the scene-shown message tries the start again. StartWaitLoop can be called repeatedly,
 * because it returns while a loop runs. Opening and closing the screen leave the loop alone;
 * Dispose ends both.
 */
#include "game/features/cashout/character/CharactorRedeemUICtrl.h"

#include <cmath>

#include "framework/core/Callback.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"

namespace ProjectApp {

using ZendricCore::Payload;
using Listener = ZendricCore::Action<const Payload&>;

uint32_t CharactorRedeemUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCharacterRedeem;
}
uint32_t CharactorRedeemUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCharacterRedeem;
}

void CharactorRedeemUICtrl::OnInit() {
    StartWaitLoop();
}

void CharactorRedeemUICtrl::OnDispose() {
    // The loop's callback captures this controller by plain pointer, so it must not outlive it.
    StopWaitLoop();
    CloseUI({});
}

void CharactorRedeemUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::UICtrlDispatcher::Instance().AddListener(UICtrlMsg::RefreshCharacterRedeem,
                                                          Listener(this, &CharactorRedeemUICtrl::OnRefresh));
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter,
                                                        Listener(this, &CharactorRedeemUICtrl::OnGameStart));
}

void CharactorRedeemUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::RefreshCharacterRedeem,
                                                             Listener(this, &CharactorRedeemUICtrl::OnRefresh));
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter,
                                                           Listener(this, &CharactorRedeemUICtrl::OnGameStart));
}

void CharactorRedeemUICtrl::OpenUI(const std::any&) {
    screen_.Open(this, {});
}

void CharactorRedeemUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

void CharactorRedeemUICtrl::OnRefresh(const Payload&) {
    // False keeps the player's current tab and starts no selection animation; without an open
    // screen there is nothing to rebuild.
    if (CharactorRedeemUI* screen = screen_.get()) screen->Refresh(false);
}

void CharactorRedeemUICtrl::OnGameStart(const Payload&) {
    StartWaitLoop();
}

void CharactorRedeemUICtrl::StartWaitLoop() {
    // A task that has lost its owning timer counts as stopped, so a leftover handle does not block
    // a new loop.
    if (waitLoopRuns()) return;
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        ZendricCore::LogUtil::LogWarningFormat("{0} no timer runs yet: the character waits start at game start", tag);
        return;
    }
    // Counting starts from this timer's present reading. An old reading may belong to another
    // timer, and the difference would then be meaningless.
    countedUntil_ = timer->GetTime();
    waitLoop_ = timer->AddLoopTimer(kWaitCheckSeconds, [this](ZendricCore::TimerTask& task) {
        if (const ZendricCore::Timer* owner = task.owner.get()) CountWaitSeconds(owner->GetTime());
    });
}

void CharactorRedeemUICtrl::CountWaitSeconds(float now) {
    // The loop fires in the first frame at or after its time, so it runs a
    // little late every time; the waits count the clock's whole seconds instead.
    const float seconds = std::floor(now - countedUntil_);
    if (seconds < 1) return;
    // Advances by the counted seconds, not to now, so the fraction carries over: from 10.0, a look
    // at 11.3 counts 1 and stores 11.0, and a look at 12.0 counts the next.
    countedUntil_ += seconds;
    if (KVCtrl* kv = KVCtrl::Instance()) kv->TickCharacterRedeems(static_cast<int64_t>(seconds));
}

void CharactorRedeemUICtrl::StopWaitLoop() {
    if (waitLoop_) waitLoop_->Dispose();
    waitLoop_.reset();
}

}  // namespace ProjectApp
