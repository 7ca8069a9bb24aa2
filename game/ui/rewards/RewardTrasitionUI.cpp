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
    info.isMask = flightMaskOn;
    info.isBlockWorldInput = flightMaskOn;
    if (flightMaskColor) info.maskColor = *flightMaskColor;
}

void RewardTrasitionUI::OnCreate() {
    auto* v = dynamic_cast<View*>(view.get());
    if (!v) return;
    // By name, once per screen: the package may order its children as it likes.
    for (int i = 0; i < CoinCount; ++i) {
        if (auto* coin = v->GetChildAs<engine::GuiLoader>("gld_reward" + std::to_string(i + 1)))
            coins_[static_cast<size_t>(i)] = coin->refAs<engine::GuiLoader>();
    }
    if (v->trans_flight) HookClosing(*v->trans_flight, Vibrations::None);
}

void RewardTrasitionUI::OnOpen(const std::any& data) {
    auto* v = dynamic_cast<View*>(view.get());
    const RewardFlyItem* request = KeepRequest(data);
    if (!v || !request) return;
    const engine::Vec2 target = PlaceViewAndLocalTarget();
    const char* sound =
        request->kind == RewardFlyKind::Credits ? RewardFlyTargets::coinSound : RewardFlyTargets::clickSound;
    if (v->trans_flight) {
        for (int i = 1; i <= CoinCount; ++i)
            HookArrival(*v->trans_flight, "endMove" + std::to_string(i), target, sound);
    }
    const std::string icon = request->GetIconUrl();
    for (const auto& coin : coins_)
        if (coin) coin->SetURL(icon);
    LiftTarget(ZendricCore::UILayer::System);
    PlayFlight(v->trans_flight);
}

}  // namespace ProjectApp
