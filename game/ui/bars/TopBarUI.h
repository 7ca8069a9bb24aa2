#pragma once
// The strip at the top of the game screen ("G002_topBar/com_topBar", Normal
// layer): the highest block number, the settings and seasonal item buttons,
// the phone entry ("PHONE"), the special-coin entry ("SPECIAL COIN", shown
// only while its feature switch is on) and, while the server's gifts switch
// is on, the combo reward bar, the "CHARACTERS" button (the character redeem
// screen) and the PAYPAL button (the PayPal redeem screen). When its view is
// made it records the board's reward start point, the seasonal item button's
// landing point and the combo bar's end mark in RewardFlyTargets, and the
// floating icon ad's place (the icon placeholder in screen pixels).
//
// The bar fills one step per combo step of the board (ComboCount of the local
// data, 1 to AppCommonVOStatic::combo5, tweened over FillSeconds). When the
// board reports the bar full it hands over the action that continues its
// sequence (a std::function<void()>); the bar then stores ComboCount 0, shows
// the reward of the type it was filling for (CurRewardType clamped to 0..3;
// 3 is a seasonal item) through HudServices, and stores the next type at once.
// When the reward popup ends, the continuation runs once, then the fill
// empties over FillSeconds and the bar shows the new type's page.

#include <functional>

#include "engine/anim/Tween.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G002_topBar.h"

namespace ProjectApp {

class TopBarUI : public ZendricCore::BindingUI<G002_topBar::com_topBar> {
public:
    static constexpr const char* ScreenName = "TopBarUI";
    static constexpr float FillSeconds = 0.5f;
    static constexpr int32_t SeasonalItemType = 3;
    // The phone entry (UICtrlMsg 10067) and, while its switch is on, the special coins (10074).
    static constexpr const char* PhoneTitle = "PHONE";
    static constexpr const char* SpecialCoinTitle = "SPECIAL COIN";
    static constexpr const char* SeasonalTitle = "SEASONAL";

    void Refresh();
    void RefreshComboBar();
    void OnComboStep();
    // `data` is the board's continuation; other data leaves none.
    void OnComboBarFull(const std::any& data);
    void OnRewardClosed();

    // The type CurRewardType stands for on the bar and in the reward.
    static int32_t ShownRewardType(int32_t stored);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnClose() override;

private:
    void AnimateFill(float target);
    void TweenFill(float target, std::function<void()> onComplete);
    void PlaceIconAd() const;
    static float FilledShare();

    engine::GuiTransition* comboTransition_ = nullptr;
    engine::Ref<engine::GuiImage> comboFill_;
    engine::Tween fillTween_;
    std::function<void()> continuation_;
};

}  // namespace ProjectApp
