#pragma once
// The controller of the character redeem screen: UICtrlMsg 300229 opens it
// (its payload is not read; nothing while a screen is open), 300230 closes it,
// 300231 rebuilds an open screen (after a claim, a game-ID submission or a
// state change of the character tick).
//
// It also drives the character waits: from its Init to its Dispose a
// one-second loop on the shared scaled-time timer runs the cash-out
// controller's character tick with 1 s, so a waiting card counts down while
// the game runs, whether or not the screen is open (the screen shows the
// countdown its record keeps). The loop is made again at game start when a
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
    static constexpr float kWaitTickSeconds = 1.0f;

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

    HeldScreen<CharactorRedeemUI> screen_;
    ZendricCore::TimerTaskPtr waitLoop_;
};

}  // namespace ProjectApp
