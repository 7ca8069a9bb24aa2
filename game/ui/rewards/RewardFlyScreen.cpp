/*
 * Supplies the steps a fly screen is built from: keep the request, place the view, point the
 * transition's labels at the target, lift the counter icon and play. The request must be kept
 * first, because placing, lifting and coin preparation read it. The target must be computed before
 * the arrival hooks are set, as they take it in view space. Closing undoes the lift and then runs
 * the credit action.
 */
#include "game/ui/rewards/RewardFlyScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Payload.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

RewardFlyItem* RewardFlyScreen::KeepRequest(const std::any& data) {
    const auto* request = ZendricCore::PayloadAs<RewardFlyRequest>(data, uiName);
    if (!request || !*request) return nullptr;
    request_ = *request;
    // From here the credit rests with OnClose: the request has no action left, so the controller's
    // own TakeOnEnd after a failed open finds nothing to run.
    onEnd_ = request_->TakeOnEnd();
    return request_.get();
}

engine::Vec2 RewardFlyScreen::PlaceViewAndLocalTarget() const {
    engine::GuiComponent* v = view.get();
    if (!v || !request_) return {};
    if (request_->hasStartPos) {
        v->SetPivot(0.5f, 0.5f, true);
        UIPositionHelper::SetRootPosition(v, request_->startPos);
    }
    // Moving the pivot keeps the view where it is on screen, so its local
    // origin now lies on the start point.
    v->SetPivot(0, 0, false);
    // The conversion comes last because it depends on where the view now stands; done before the
    // move, the pieces would miss the counter by the distance moved.
    return v->RootToLocal(request_->GetTargetPosition());
}

void RewardFlyScreen::HookArrival(engine::GuiTransition& flight, const std::string& label,
                                  engine::Vec2 target, const char* sound) {
    flight.SetValue(label, {target.x, target.y});
    // The hook runs long after this call, so it owns a copy of the name instead of the caller's
    // pointer.
    const std::string name = sound;
    flight.SetHook(label, [name] {
        if (auto* audio = ZendricCore::AudioMgr::Existing()) audio->PlayDynamicEffect(name, 0, false);
    });
}

void RewardFlyScreen::HookClosing(engine::GuiTransition& flight, Vibrations vibrations) {
    // The screen may already be closed by its close message when the label comes.
    std::weak_ptr<BaseUI> self = weak_from_this();
    // The weak pointer keeps the hook from holding the screen alive. It is empty when no
    // shared_ptr owns the screen, and then the label closes nothing.
    flight.SetHook("EndAni", [self] {
        if (auto ui = self.lock(); ui && !ui->isClose) ui->RequestClose();
    });
    if (vibrations == Vibrations::None) return;
    for (const char* label : {"s1", "s2"})
        flight.SetHook(label, [] { ZendricCore::VibrationUtil::VibrateDefault(); });
}

void RewardFlyScreen::LiftTarget(ZendricCore::UILayer layer) {
    if (!request_ || !uiMgr) return;
    engine::GuiObject* target = request_->GetTargetObject();
    if (!target) return;
    // Remembered before the layer changes, so OnClose can put it back. The handle reads empty if
    // the icon's own screen goes away first.
    lifted_.push_back(target->ref());
    uiMgr->SetGObjectUILayer(layer, {target});
}

void RewardFlyScreen::PlayFlight(engine::GuiTransition* flight) {
    if (!flight) {
        RequestClose();
        return;
    }
    flight->Play(1, 0);
}

void RewardFlyScreen::OnClose() {
    // Icons destroyed during the flight are skipped. The list is emptied as well, so a second
    // close resets no layer.
    std::vector<engine::GuiObject*> back;
    for (const auto& object : lifted_)
        if (object) back.push_back(object.get());
    lifted_.clear();
    if (uiMgr && !back.empty()) uiMgr->ResetGObjectUILayer(back);
    // Taken out first: the credit may post messages that reach this screen again.
    if (std::function<void()> end = std::exchange(onEnd_, {})) end();
}

RewardFlyScreen::Coins RewardFlyScreen::FindCoins(engine::GuiComponent& view) {
    Coins coins;
    for (int i = 0; i < CoinCount; ++i) {
        // Names count from 1 and slots from 0: gld_reward1 goes to slot 0 and gld_reward16 to slot
        // 15. A missing child, or one that is not a loader, leaves its slot empty.
        if (auto* coin = view.GetChildAs<engine::GuiLoader>("gld_reward" + std::to_string(i + 1)))
            coins[static_cast<size_t>(i)] = coin->refAs<engine::GuiLoader>();
    }
    return coins;
}

void RewardFlyScreen::PrepareCoinFlight(engine::GuiTransition* flight, const Coins& coins,
                                        engine::Vec2 target) const {
    if (!request_) return;
    const char* sound =
        request_->kind == RewardFlyKind::Credits ? RewardFlyTargets::coinSound : RewardFlyTargets::clickSound;
    // Labels endMove1 to endMove16 are hooked whether or not the matching coin was found. Without
    // a transition the coins still get their icon.
    if (flight) {
        for (int i = 1; i <= CoinCount; ++i)
            HookArrival(*flight, "endMove" + std::to_string(i), target, sound);
    }
    const std::string icon = request_->GetIconUrl();
    for (const auto& coin : coins)
        if (coin) coin->SetURL(icon);
}

}  // namespace ProjectApp
