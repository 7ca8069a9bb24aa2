#pragma once
// The controller of the flying gift. UICtrlMsg::OpenFlightItem (posted each
// time a game starts) opens the gift screen and starts the gift timer when the
// server's gifts switch is on; a request while the screen is open keeps the
// timer's phase. UICtrlMsg::CloseFlightItem closes the screen and stops the
// timer. UICtrlMsg::RestartFlightGiftTimer (a rewarded video was watched)
// restarts the second interval while the gift runs, so that the next gift
// comes a full interval after the latest video.
//
// The timer repeats without end on the shared scaled-time timer; its first
// tick comes one interval after it starts. A tick starts a flight only while
// the screen is open and FlightItemUI::MayFly holds; otherwise it is skipped
// and the next one comes an interval later.

#include <any>
#include <cstdint>
#include <functional>

#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/rewards/FlightItemUI.h"

namespace ProjectApp {

class FlightItemUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The interval of the configured mode, in seconds.
    static float ConfiguredInterval();
    // The interval the running timer ticks at; 0 when none runs.
    float runningInterval() const;
    FlightItemUI* screen() const { return screen_.get(); }

    // Whether gifts are allowed; the server's gifts switch unless replaced.
    std::function<bool()> giftsSwitchOn;

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void StartTimer(float interval);
    void StopTimer();
    void OnTick();
    void RestartTimer(const std::any& data);
    bool GiftsSwitchOn() const;

    HeldScreen<FlightItemUI> screen_;
    ZendricCore::TimerTaskPtr timer_;
};

}  // namespace ProjectApp
