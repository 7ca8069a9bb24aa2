/*
 * Flies a set of coins to the target counter and counts its text up. OnOpen keeps the request,
 * places the view, prepares the coins and sets the counter hook before the transition starts. From
 * the counter's label on, a tween of its own drives the text, and it writes its progress back into
 * the request.
 */
#include "game/ui/rewards/RewardTrasitionCloneUI.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "game/ui/bindings/KV202_rewardAni.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardMoneyFormat.h"

namespace ProjectApp {

using View = KV202_rewardAni::com_rewardAniClone;

// `CardVice` and `Credits` values are floored to whole units, so 15.7 is formatted from 15, while
// `GpCard` passes its fraction on. When the answer is false, `text` is untouched.
bool RewardTrasitionCloneUI::CounterText(RewardFlyKind kind, float value, std::string& text) {
    switch (kind) {
        case RewardFlyKind::GpCard:
            text = RewardMoneyFormat::CurrencySymbolText() + RewardMoneyFormat::MainCardMoneyText(value);
            return true;
        case RewardFlyKind::CardVice:
            text = RewardMoneyFormat::AmazonMoneyText(static_cast<int64_t>(std::floor(value)));
            return true;
        case RewardFlyKind::Credits:
            text = RewardMoneyFormat::GoldText(static_cast<int64_t>(std::floor(value)));
            return true;
        case RewardFlyKind::IPhoneByTopbar:
        case RewardFlyKind::IPhoneByChristmas:
            break;
    }
    return false;
}

bool RewardTrasitionCloneUI::AcceptsView(const engine::GuiComponent& candidate) const {
    return dynamic_cast<const View*>(&candidate) != nullptr;
}

void RewardTrasitionCloneUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV202_rewardAni";
    info.componentName = "com_rewardAniClone";
    info.layer = ZendricCore::UILayer::Tips;
    info.isUpdate = true;
}

void RewardTrasitionCloneUI::OnCreate() {
    auto* v = dynamic_cast<View*>(view.get());
    if (!v) return;
    coins_ = FindCoins(*v);
    if (v->trans_flight) HookClosing(*v->trans_flight, Vibrations::AtS1AndS2);
}

void RewardTrasitionCloneUI::OnOpen(const std::any& data) {
    auto* v = dynamic_cast<View*>(view.get());
    const RewardFlyItem* request = KeepRequest(data);
    if (!v || !request) return;
    const engine::Vec2 target = PlaceViewAndLocalTarget();
    PrepareCoinFlight(v->trans_flight, coins_, target);
    LiftTarget(ZendricCore::UILayer::Animation);
    if (v->trans_flight) HookCounterRunUp(*v->trans_flight);
    PlayFlight(v->trans_flight);
}

void RewardTrasitionCloneUI::HookCounterRunUp(engine::GuiTransition& flight) {
    engine::GuiTextField* counter = request_->GetCounterText();
    std::string text;
    // The last test also fills `text`, so it has to run before the SetText below. A kind without a
    // text gets neither the old value nor a hook.
    if (!counter || request_->fromValue == request_->toValue ||
        !CounterText(request_->kind, request_->fromValue, text))
        return;
    counter->SetText(text);
    engine::Ref<engine::GuiTextField> counterRef = counter->refAs<engine::GuiTextField>();
    // The request handle is captured instead of the screen, so the tween's writes to `fromValue`
    // reach the same request object.
    RewardFlyRequest request = request_;
    flight.SetHook("textAnimStar", [counterRef, request] {
        engine::GuiTextField* field = counterRef.get();
        if (!field) return;
        // The start value is read when the label fires, not when the hook is set.
        engine::Tweens::Instance()
            .To(request->fromValue, request->toValue, RewardFlyTargets::counterTweenSeconds,
                [counterRef, request](float value) {
                    // The exact value is stored even where the shown text is floored: at 15.7
                    // `Credits` shows 15 but keeps 15.7.
                    request->fromValue = value;
                    std::string shown;
                    if (auto* text = counterRef.get(); text && CounterText(request->kind, value, shown))
                        text->SetText(shown);
                })
            .SetTarget(field, counterRef.life());
    });
}

}  // namespace ProjectApp
