/*
 * Runs the top bar: its buttons just post open messages, while the combo bar goes through a cycle
 * kept in KVLocalDataCtrl. OnComboStep raises the stored count and tweens the fill towards it.
 * OnComboBarFull zeroes the count, shows the reward of the stored type and stores the next type;
 * when the popup ends, OnRewardClosed runs the caller's continuation, empties the bar and then
 * redraws it with the new type. Since count and type are stored, Refresh can rebuild the bar at
 * any point from the data alone.
 */
#include "game/ui/bars/TopBarUI.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "platform/AdtCtrl.h"

namespace ProjectApp {

namespace {
bool GiftsOn() {
    return GameCommonHelper::Instance().IsGiftsSwitchOn();
}

// The PayPal trial's entry shows only while its controller listens (its switch is on) and it can open.
bool PayPalTrialOffered() {
    return GiftsOn() && ZendricCore::UICtrlDispatcher::Instance().HasAnyListener(UICtrlMsg::OpenPayPalTrial);
}

int32_t StepsToFill() {
    // At least 1, because the result is a divisor in FilledShare and the upper bound of a clamp
    // that starts at 1 in OnComboStep.
    return std::max(1, AppCommonVOStatic::combo5);
}

void ShowHighestNumber(G002_topBar::com_topBar& v) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    v.com_highestNumber->txt_highestNumber->SetText(std::to_string(local ? local->HighestNumber() : 0));
}
}  // namespace

int32_t TopBarUI::ShownRewardType(int32_t stored) {
    // Keeps a stored value inside the reward pages: -2 becomes 0, and anything above
    // SeasonalItemType becomes SeasonalItemType.
    return std::clamp(stored, 0, SeasonalItemType);
}

float TopBarUI::FilledShare() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    const int32_t filled = local ? local->ComboCount() : 0;
    // With 5 steps to fill, a stored count of 3 gives 0.6; a count of 7, left from a longer bar,
    // gives 1 rather than 1.4.
    return std::clamp(static_cast<float>(filled) / static_cast<float>(StepsToFill()), 0.0f, 1.0f);
}

void TopBarUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "G002_topBar";
    info.componentName = "com_topBar";
    info.layer = ZendricCore::UILayer::Normal;
    info.isUpdate = true;
}

void TopBarUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    RewardFlyTargets& targets = RewardFlyTargets::Current();
    targets.topBarFlyPoint = UIPositionHelper::GetRootPosition(v->graph_coinFlyTarget.get());
    targets.topBarPhonePos = UIPositionHelper::GetRootPosition(v->btn_seasonalActivity->ldr_flyTarget.get());
    // The button handlers capture nothing, so they do not depend on this screen's lifetime.
    v->btn_settings->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameSetting, std::any{}); });
    v->btn_invite->SetTitle("PAYPAL TRIAL");
    v->btn_invite->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPayPalTrial, std::any{}); });
    v->btn_seasonalActivity->SetTitle(SeasonalTitle);
    v->btn_seasonalActivity->onClick().Add([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenChristmasActivity, std::any{});
    });
    v->btn7->SetTitle("CHARACTERS");
    v->btn7->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCharacterRedeem, std::any{}); });
    v->btn_redeem->SetTitle("PAYPAL");
    v->btn_redeem->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPaypalRedeem, std::any{}); });
    v->btn8->SetTitle(PhoneTitle);
    v->btn8->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGetVerifyCode, std::any{}); });
    v->btn9->SetTitle(SpecialCoinTitle);
    // Set once here; Refresh does not touch this button, unlike those that follow the gifts
    // switch.
    v->btn9->SetVisible(FeatureSwitches::IsOpenSpecCoinRedeem);
    v->btn9->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPPRedeem, std::any{}); });
    comboTransition_ = v->btn_mainCardPool->trans_pool;
    comboFill_ = v->btn_mainCardPool->img_comboFill;
    targets.comboBarPoint = UIPositionHelper::GetRootPosition(v->btn_mainCardPool->img_flyTarget.get());
    // The floating icon ad is the phone's own picture over this spot; the
    // spot reads by what it is for.
    if (v->com_adtGroup && v->com_adtGroup->btn2) v->com_adtGroup->btn2->SetTitle("AD");
    // Has to come after comboFill_ is assigned, since RefreshComboBar draws the share through it
    // and skips a null one.
    Refresh();
    PlaceIconAd();
}

void TopBarUI::OnClose() {
    fillTween_.Kill();
    // Without the transition AnimateFill returns at once, so a combo step that arrives after
    // closing starts no new tween.
    comboTransition_ = nullptr;
}

void TopBarUI::PlaceIconAd() const {
    auto* v = binding();
    const engine::GuiObject* anchor = v ? v->graph_iconAdAnchor.get() : nullptr;
    if (!anchor) return;
    // The anchor's position is read as a point of the UI root.
    const engine::GuiObject* root = anchor;
    while (root->parent()) root = root->parent();
    // A result of (100.5, 101.5) is placed at (100, 102).
    const engine::Vec2 screen = root->LocalToGlobal(anchor->xy());
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    ZendricPlugin::AdtCtrl::SetPlace(ZendricPlugin::AdtCtrl::Place::Default,
                                     static_cast<int32_t>(std::nearbyint(screen.x)),
                                     static_cast<int32_t>(std::nearbyint(screen.y)));
}

void TopBarUI::Refresh() {
    auto* v = binding();
    if (!v) return;
    RefreshComboBar();
    ShowHighestNumber(*v);
    const bool giftsOn = GiftsOn();
    v->btn_seasonalActivity->SetVisible(giftsOn);
    // RefreshComboBar can only hide the bar; this line is what shows it again once the gifts
    // switch is back on.
    v->btn_mainCardPool->SetVisible(giftsOn);
    v->btn7->SetVisible(giftsOn);
    v->btn_redeem->SetVisible(giftsOn);
    v->btn_invite->SetVisible(PayPalTrialOffered());
}

void TopBarUI::RefreshComboBar() {
    auto* v = binding();
    if (!v) return;
    auto& bar = *v->btn_mainCardPool;
    if (!GiftsOn()) {
        bar.SetVisible(false);
        return;
    }
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (bar.ctrl_rewardType)
        bar.ctrl_rewardType->SetSelectedIndex(ShownRewardType(local ? local->CurRewardType() : 0));
    if (comboFill_) comboFill_->SetFillAmount(FilledShare());
}

// The highest number is redrawn even with the gifts switch off; only the combo count stops then.
void TopBarUI::OnComboStep() {
    auto* v = binding();
    if (!v) return;
    ShowHighestNumber(*v);
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!GiftsOn() || !local) return;
    // The count stays at the top once full: with 5 steps, 4 becomes 5 and 5 stays 5. Resetting it
    // is left to OnComboBarFull.
    local->SetComboCount(std::clamp(local->ComboCount() + 1, 1, StepsToFill()));
    AnimateFill(FilledShare());
}

void TopBarUI::AnimateFill(float target) {
    if (!comboTransition_) return;
    // A transition still playing from the previous step is left to run rather than started over.
    if (!comboTransition_->playing()) comboTransition_->Play(1, 0);
    TweenFill(target, nullptr);
}

void TopBarUI::TweenFill(float target, std::function<void()> onComplete) {
    engine::GuiImage* fill = comboFill_.get();
    if (!fill) {
        // With no image to animate the completion still runs, at once, so whatever waits on it is
        // not held up.
        if (onComplete) onComplete();
        return;
    }
    // The old tween is stopped first so that two never write the same image. The new one starts
    // from the amount shown now: stopped at 0.5 on the way to 0.6, the fill goes on from 0.5
    // without a jump.
    fillTween_.Kill();
    engine::Ref<engine::GuiImage> fillRef = comboFill_;
    fillTween_ = engine::Tweens::Instance()
                     .To(fill->fillAmount(), target, FillSeconds,
                         [fillRef](float amount) {
                             if (auto* image = fillRef.get()) image->SetFillAmount(amount);
                         })
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(fill, fillRef.life());
    if (onComplete) fillTween_.OnComplete(std::move(onComplete));
}

void TopBarUI::OnComboBarFull(const std::any& data) {
    // A call without data keeps the continuation already stored; data of another type clears it.
    if (data.has_value()) {
        const auto* next = ZendricCore::PayloadAs<std::function<void()>>(data, ScreenName);
        continuation_ = next ? *next : std::function<void()>{};
    }
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) return;
    local->SetComboCount(0);
    // Read before the next type is stored below, so the popup pays the type the bar was filled
    // for.
    const int32_t type = ShownRewardType(local->CurRewardType());
    // The popup may end after this screen is gone.
    std::weak_ptr<BaseUI> self = weak_from_this();
    HudServices::ShowReward(type, [self](bool) {
        if (auto ui = std::static_pointer_cast<TopBarUI>(self.lock())) ui->OnRewardClosed();
    });
    // Drawn at once; the bar keeps the old page until it empties.
    const bool seasonal = HudServices::Uniform01() > AppCommonVOStatic::isCardorFragment;
    local->SetCurRewardType(seasonal ? SeasonalItemType : HudServices::RollType());
}

void TopBarUI::OnRewardClosed() {
    // Emptied before the call, so the continuation runs once, and one stored by a nested
    // OnComboBarFull is not wiped afterwards. It runs before the emptying tween starts, so the
    // caller does not wait for the animation.
    if (std::function<void()> next = std::exchange(continuation_, {})) next();
    std::weak_ptr<BaseUI> self = weak_from_this();
    TweenFill(0, [self] {
        // The tween may finish after the screen has closed or gone, hence both checks before the
        // redraw that brings in the new type's page.
        if (auto ui = std::static_pointer_cast<TopBarUI>(self.lock()); ui && !ui->isClose)
            ui->RefreshComboBar();
    });
}

}  // namespace ProjectApp
