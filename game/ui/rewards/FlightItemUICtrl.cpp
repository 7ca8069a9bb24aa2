/*
 * Runs the flying gift from messages: opening creates the screen and starts a repeating timer,
 * each tick may launch a flight, and closing or disposing ends both. The timer goes through
 * StartTimer and StopTimer, which keep at most one task in timer_. The tick holds a bare pointer
 * to this controller, so the task has to be stopped before the controller goes.
 */
#include "game/ui/rewards/FlightItemUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t FlightItemUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenFlightItem;
}
uint32_t FlightItemUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseFlightItem;
}

void FlightItemUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::RestartFlightGiftTimer,
                                             UICtrlDispatcher::Callback(this, &FlightItemUICtrl::RestartTimer));
}

void FlightItemUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    // The callback must name the same object and method as in AddListener to match that
    // registration.
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::RestartFlightGiftTimer,
                                                UICtrlDispatcher::Callback(this, &FlightItemUICtrl::RestartTimer));
}

void FlightItemUICtrl::OnDispose() {
    StopTimer();
    screen_.CloseAndDrop();
}

float FlightItemUICtrl::ConfiguredInterval() {
    // Mode 0 takes bigGiftTime1; any other number, such as 1 or 2, takes bigGiftTime2.
    return static_cast<float>(AppCommonVOStatic::bigGift1TimeOrGift2Time == 0 ? AppCommonVOStatic::bigGiftTime1
                                                                               : AppCommonVOStatic::bigGiftTime2);
}

float FlightItemUICtrl::runningInterval() const {
    // A task without an owner counts as not running, so a leftover pointer still reads as 0.
    return timer_ && timer_->owner ? timer_->interval : 0.0f;
}

bool FlightItemUICtrl::GiftsSwitchOn() const {
    return giftsSwitchOn ? giftsSwitchOn() : GameCommonHelper::Instance().IsGiftsSwitchOn();
}

void FlightItemUICtrl::OpenUI(const std::any& data) {
    // An open gift keeps its timer's phase.
    if (screen_.IsLive() || !GiftsSwitchOn()) return;
    // A failed opening leaves no timer behind, since the timer starts only after this check.
    if (!screen_.Open(this, data, FlightItemUI::ScreenName)) return;
    StartTimer(ConfiguredInterval());
}

void FlightItemUICtrl::CloseUI(const std::any&) {
    if (!screen_.IsLive()) return;
    screen_.CloseAndDrop();
    StopTimer();
}

void FlightItemUICtrl::RestartTimer(const std::any&) {
    // Only a running gift has a timer to restart; a closed one starts afresh when it opens.
    if (!screen_.IsLive()) return;
    // This takes the second interval whatever the configured mode. With an interval of 60 s, a
    // restart 45 s into the wait moves the next tick from 60 s to 105 s.
    StartTimer(static_cast<float>(AppCommonVOStatic::bigGiftTime2));
}

void FlightItemUICtrl::StartTimer(float interval) {
    // The old task goes first, even when the new interval is refused, so runningInterval then
    // reads 0.
    StopTimer();
    // An interval of 0 or less would make the timer run once at once and never again.
    if (interval <= 0) return;
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) return;
    timer_ = timer->AddRepeatTimer(ZendricCore::TimerTask::INFINITE_LOOP, interval,
                                   [this](ZendricCore::TimerTask&) { OnTick(); });
}

void FlightItemUICtrl::StopTimer() {
    if (timer_) timer_->Dispose();
    timer_.reset();
}

void FlightItemUICtrl::OnTick() {
    FlightItemUI* gift = screen_.get();
    if (gift && gift->MayFly()) gift->StartFlight();
}

}  // namespace ProjectApp
