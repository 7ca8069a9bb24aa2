#pragma once
// The controller of the revival offer, opened by the board world when a game
// ends at health 0.
//
// Listeners: UICtrlMsg 300242 opens the offer, 300243 closes it, CtrlMsg
// 190022 (a new login day) sets the local save data's TodayRevivalCount to 0.
// Its own open and close ids are 0, so these three are all it hears.
//
// Opening: at or past AppCommonVOStatic::RevivalDailyLimit offers today the
// game ends at once (GameWorldMsg 6888, no offer). Otherwise the screen opens
// and only an offer actually shown is counted; a request while one is open
// changes nothing, and an offer that cannot open ends the game as the limit
// does. The screen's countdown runs 10 s on scaled time (text:
// the whole seconds left; bar: 100 down to 0). Giving up or the countdown
// running out closes the offer and restarts 0.3 s later. The video button
// asks for a rewarded video (no ad-scene); a refusal leaves the offer
// counting; a granted video logs the rewarded video (kind prop), closes the
// offer and revives 0.3 s later (GameWorldMsg 6889). A video answer that
// comes after its offer has ended (the countdown ran out meanwhile) revives
// nothing, since the game has already restarted. Closing always stops the
// countdown first, so it can never end the game after a revive or a
// give-up. The delayed restart and revive run on the shared scaled-time
// Timer; from the offer's close until that message has been handled the
// board takes no move (a count on the screen manager's scene-input block),
// so the new or revived game starts from the board the message leaves.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "engine/anim/Tween.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/board/screens/RevivalUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class RevivalUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* kCtrlName = "RevivalUICtrl";
    static constexpr const char* TAG = "RevivalUICtrl";
    static constexpr float CountdownSeconds = 10;
    static constexpr float FullProgress = 100;
    static constexpr float EndDelay = 0.3f;
    // The revival's video has no ad scene of its own.
    static constexpr const char* NoAdScene = "";

    // The countdown of one shown offer.
    struct Countdown {
        float remaining = CountdownSeconds;
        // Which offer this is; a video answer for an older one is ignored.
        uint64_t offer = 0;
    };

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // Called by the screen when it takes its data: starts the countdown and binds the buttons.
    void BindView();
    // Closes the offer, then restarts the game after `delay` seconds (0: at once).
    void EndOffer(float delay);
    void OnLoginDaysChanged(const ZendricCore::Payload& payload);

    // The open screen, or null.
    RevivalUI* view() const { return view_.get(); }
    const engine::Tween& countdownTween() const { return countdownTween_; }
    // The running offer's countdown; null while none runs.
    const Countdown* countdown() const { return countdown_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnOpenMsg(const ZendricCore::Payload& payload);
    void OnCloseMsg(const ZendricCore::Payload& payload);
    void OnCountdownStep();
    void OnVideoClick();
    void OnVideoResult(uint64_t offer, bool granted);

    HeldScreen<RevivalUI> view_;
    engine::Tween countdownTween_;
    std::shared_ptr<Countdown> countdown_;
    uint64_t offersShown_ = 0;
    // Read by video answers, which may come after Dispose.
    std::shared_ptr<RevivalUICtrl*> self_ = std::make_shared<RevivalUICtrl*>(this);
};

}  // namespace ProjectApp
