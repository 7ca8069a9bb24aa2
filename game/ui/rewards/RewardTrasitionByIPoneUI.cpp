/*
 * Flies one item picture to its counter and, when the value changes, pulses the counter's text.
 * OnCreate hooks the closing; OnOpen keeps the request, places the view and sets the arrival and
 * counter hooks before it starts the transition, whose labels then drive the rest. The counter
 * callbacks hold a reference to the text and not to the screen.
 */
#include "game/ui/rewards/RewardTrasitionByIPoneUI.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Tween.h"
#include "game/ui/bindings/KV202_rewardAni.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

using View = KV202_rewardAni::com_rewardAniByItem;

std::string RewardTrasitionByIPoneUI::CounterText(float value) {
    char text[64];
    // The remainder after whole hundreds tells whether there is a fraction: 2.5 gives 250,
    // remainder 50, and shows "2.50"; 3 gives 300, remainder 0, and shows "3".
    if (std::fmod(static_cast<double>(value) * 100.0, 100.0) != 0.0)
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.0f", std::floor(static_cast<double>(value)));
    return text;
}

bool RewardTrasitionByIPoneUI::AcceptsView(const engine::GuiComponent& candidate) const {
    return dynamic_cast<const View*>(&candidate) != nullptr;
}

void RewardTrasitionByIPoneUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV202_rewardAni";
    info.componentName = "com_rewardAniByItem";
    info.layer = ZendricCore::UILayer::Tips;
    info.isUpdate = true;
}

void RewardTrasitionByIPoneUI::OnCreate() {
    auto* v = dynamic_cast<View*>(view.get());
    if (v && v->trans_flight) HookClosing(*v->trans_flight, Vibrations::AtS1AndS2);
}

void RewardTrasitionByIPoneUI::OnOpen(const std::any& data) {
    auto* v = dynamic_cast<View*>(view.get());
    const RewardFlyItem* request = KeepRequest(data);
    if (!v || !request) return;
    if (v->ldr_item) v->ldr_item->SetURL(request->iconUrl);
    const engine::Vec2 target = PlaceViewAndLocalTarget();
    if (v->trans_flight) HookArrival(*v->trans_flight, "endMove", target, RewardFlyTargets::clickSound);
    LiftTarget(ZendricCore::UILayer::Animation);
    if (v->trans_flight) HookCounterPulse(*v->trans_flight);
    PlayFlight(v->trans_flight);
}

void RewardTrasitionByIPoneUI::HookCounterPulse(engine::GuiTransition& flight) {
    engine::GuiTextField* counter = request_->GetCounterText();
    // An unchanged value needs no pulse, so the text is neither rewritten nor hooked.
    if (!counter || request_->fromValue == request_->toValue) return;
    counter->SetText(CounterText(request_->fromValue));
    engine::Ref<engine::GuiTextField> counterRef = counter->refAs<engine::GuiTextField>();
    const std::string finalText = CounterText(request_->toValue);
    flight.SetHook("textAnimStar", [counterRef, finalText] {
        engine::GuiTextField* field = counterRef.get();
        if (!field) return;
        // Two yoyo loops are one trip up and one back, 0.16 s in all; the new value is written
        // only after both.
        field->TweenScale({PulseScale, PulseScale}, PulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopMode::Yoyo)
            .OnComplete([counterRef, finalText] {
                // The text can go away during the pulse, so the reference is asked again.
                if (auto* text = counterRef.get()) text->SetText(finalText);
            });
    });
}

}  // namespace ProjectApp
