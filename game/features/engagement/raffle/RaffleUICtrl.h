#pragma once
// The raffle screen's controller, registered as "RaffleUICtrl". It runs only
// while FeatureSwitches::IsOpenRaffle is on.
//
// Contract:
// - UICtrlMsg OpenRaffle (10019) and CtrlMsg OpenRaffleAtStartup (195007,
//   the start-up popups) open the screen: with the server's gifts switch off
//   the tip "Function not open" is shown and nothing else happens; a second
//   open while the screen is up does nothing; a new screen posts CtrlMsg
//   RaffleOpened (191001), which starts the entry sequence (RaffleCtrl).
// - UICtrlMsg CloseRaffle (10020) closes it; every close posts CtrlMsg
//   RaffleClosed (190015), so the start-up popups go on.
// - CtrlMsg RaffleExtraInfo (191005), while the screen is up: the result
//   popup opens (UICtrlMsg OpenRaffleRewardPop) for a prize that waits and
//   was not claimed yet, else for a free ticket that waits and was not asked
//   for yet; then the screen is redrawn. RaffleHistory (191006) redraws the
//   latest winner.
// - The winners button opens the winners screen (UICtrlMsg OpenLotteryRank)
//   and reports "raffle_watch_more_people_btn_click".
// Main thread only.

#include <any>
#include <memory>

#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/RaffleUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class RaffleModel;

class RaffleUICtrl : public HeldScreenCtrl<RaffleUISkin, UICtrlMsg::OpenRaffle, UICtrlMsg::CloseRaffle> {
public:
    static constexpr const char* kNotOpenTip = "Function not open";

    RaffleUICtrl();

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    void ShowResultPopup() const;
    void OpenWinners() const;

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnStartupOpen(const ZendricCore::Payload& payload);
    void OnExtraInfo(const ZendricCore::Payload& payload);
    void OnHistory(const ZendricCore::Payload& payload);

    std::weak_ptr<RaffleModel> model_;
};

}  // namespace ProjectApp
