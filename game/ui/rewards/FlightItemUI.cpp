/*
 * Shows a gift that flies once along a view transition and asks for a reward screen when tapped.
 * The gift's visibility is the whole flight state: IsFlying reads it, StartFlight sets it, and
 * EndFlight clears it after the transition, a tap or the close.
 */
#include "game/ui/rewards/FlightItemUI.h"

#include "engine/native/Haptics.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp {

using ZendricCore::UIInfo;

void FlightItemUI::SetUIInfo(UIInfo& info) {
    info.packageName = "KV307_FlightReward";
    info.componentName = "com_FlightItem";
    info.layer = ZendricCore::UILayer::Popup;
}

void FlightItemUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->com_gift->SetVisible(false);
    v->com_gift->btn_gift->onClick().Add([this] { OnGiftTapped(); });
}

void FlightItemUI::OnClose() {
    EndFlight();
}

bool FlightItemUI::IsFlying() const {
    auto* v = binding();
    return v && v->com_gift->visible();
}

bool FlightItemUI::MayFly() const {
    if (!binding() || IsFlying()) return false;
    // Without a UI manager no blocking screen can be looked up, so the flight is allowed.
    if (!uiMgr) return true;
    for (std::string_view name : BlockingScreens)
        if (uiMgr->IsExistUI(name)) return false;
    return true;
}

void FlightItemUI::StartFlight() {
    auto* v = binding();
    if (!v) return;
    v->com_gift->SetVisible(true);
    if (!v->trans_flight) return;
    // The view outlives no flight: closing the screen stops the transition first.
    v->trans_flight->Play(1, 0, [this] { EndFlight(); });
}

void FlightItemUI::EndFlight() {
    auto* v = binding();
    if (!v) return;
    v->com_gift->SetVisible(false);
    // Stops just a transition still playing, so a repeated call merely hides the gift again.
    if (v->trans_flight && v->trans_flight->playing()) v->trans_flight->Stop(false, false);
}

void FlightItemUI::OnGiftTapped() {
    if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect("openPanel", 0, false);
    ZendricCore::VibrationUtil::Haptic(static_cast<int>(engine::HapticKind::HeavyImpact));
    RewardPopupServices::CashEffect();
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPassLevelReward, ZendricCore::Payload{});
    // A tap ends the flight early, which also makes IsFlying false for the next tick.
    EndFlight();
}

}  // namespace ProjectApp
