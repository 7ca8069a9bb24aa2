#pragma once
// The controller of the character redeem screen: UICtrlMsg 300229 opens it
// (its payload is not read; nothing while a screen is open), 300230 closes it,
// 300231 rebuilds an open screen (after a claim, a game-ID submission or a
// state change of the character tick).
//
// It also drives the character waits: from its Init to its Dispose a loop on
// the shared scaled-time timer runs the cash-out controller's character tick
// with the whole seconds of that clock since the last count, looking four
// times a second (a loop runs a frame late now and then, so one of a second
// would let the waits fall behind the clock), so a waiting
// card counts down with the game's clock whether or not the screen is open
// (the screen shows the countdown its record keeps). The loop is made again at game start when a
// restart took the shared timers away. Main thread only.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/features/cashout/character/CharactorRedeemUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class CharactorRedeemUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[CharactorRedeemUICtrl]";
    // How often the loop looks at the clock: the waits then lag it by less than this.
    static constexpr float kWaitCheckSeconds = 0.25f;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The open screen, or null.
    CharactorRedeemUI* screen() const { return screen_.get(); }
    // Whether the wait loop runs.
    bool waitLoopRuns() const { return waitLoop_ && waitLoop_->owner; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnRefresh(const ZendricCore::Payload& data);
    void OnGameStart(const ZendricCore::Payload& data);
    void StartWaitLoop();
    void StopWaitLoop();
    void CountWaitSeconds(float now);

    HeldScreen<CharactorRedeemUI> screen_;
    ZendricCore::TimerTaskPtr waitLoop_;
    // The timer's clock reading up to which the waits have been counted.
    float countedUntil_ = 0;
};

}  // namespace ProjectApp
