#pragma once
// The winners screen's controller, registered as "LotteryRankUICtrl":
// UICtrlMsg OpenLotteryRank (10021) opens the screen unless it is up;
// CloseLotteryRank (10022) closes it. It runs only while
// FeatureSwitches::IsOpenRaffle is on. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/raffle/LotteryRankUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class LotteryRankUICtrl : public ZendricCore::BaseUICtrl {
public:
    LotteryRankUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data, LotteryRankUI::ScreenName); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    LotteryRankUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<LotteryRankUISkin> screen_;
};

}  // namespace ProjectApp
