/*
 * Flies the coins to the target counter and sets no hook on the counter's text. The mask settings
 * are static, so screens of this type share them and take them over in SetUIInfo. OnCreate finds
 * the coins and hooks the closing; OnOpen then aims the coins, lifts the target and plays the
 * flight.
 */
#include "game/ui/rewards/RewardTrasitionUI.h"

#include <string>

#include "game/ui/bindings/KV202_rewardAni.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

using View = KV202_rewardAni::com_rewardAni;

void RewardTrasitionUI::ResetFlightMask() {
    flightMaskOn = false;
    flightMaskColor.reset();
}

bool RewardTrasitionUI::AcceptsView(const engine::GuiComponent& candidate) const {
    return dynamic_cast<const View*>(&candidate) != nullptr;
}

void RewardTrasitionUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV202_rewardAni";
    info.componentName = "com_rewardAni";
    info.layer = ZendricCore::UILayer::Animation;
    info.isUpdate = true;
    // One flag drives both the dimming and the input block, so the two cannot differ.
    info.isMask = flightMaskOn;
    info.isBlockWorldInput = flightMaskOn;
    // With no colour set, the one already in `info` stays.
    if (flightMaskColor) info.maskColor = *flightMaskColor;
}

void RewardTrasitionUI::OnCreate() {
    auto* v = dynamic_cast<View*>(view.get());
    if (!v) return;
    coins_ = FindCoins(*v);
    if (v->trans_flight) HookClosing(*v->trans_flight, Vibrations::None);
}

void RewardTrasitionUI::OnOpen(const std::any& data) {
    auto* v = dynamic_cast<View*>(view.get());
    const RewardFlyItem* request = KeepRequest(data);
    if (!v || !request) return;
    const engine::Vec2 target = PlaceViewAndLocalTarget();
    PrepareCoinFlight(v->trans_flight, coins_, target);
    LiftTarget(ZendricCore::UILayer::System);
    PlayFlight(v->trans_flight);
}

}  // namespace ProjectApp
