/*
 * Plays one drifting text and then asks for its own closing. OnOpen calls back into the
 * controller's Play, which pushes the stored request in through the setters and StartDrift.
 * StartDrift turns the root point into a path for Fly, and Fly runs the tweens and starts the
 * timer that ends in OnDriftEnd. The setters and both motion methods look the view up anew and do
 * nothing without one.
 */
#include "game/ui/windows/ConsumeCoinUI.h"

#include "framework/core/Callback.h"
#include "framework/util/time/TimerUtil.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/windows/ConsumeCoinUICtrl.h"

namespace ProjectApp {

using ZendricCore::TimerUtil;

void ConsumeCoinUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV201_consumeCoinAni";
    info.componentName = "text_consumeCoin";
    info.layer = ZendricCore::UILayer::Animation;
}

void ConsumeCoinUI::OnOpen(const std::any&) {
    static_cast<ConsumeCoinUICtrl*>(uiCtrl)->Play();
}

void ConsumeCoinUI::OnClose() {
    // An earlier close must not leave the close request pending for a screen that is gone.
    if (auto* timer = TimerUtil::GetSimpleTimer())
        timer->RemoveTimer(ZendricCore::Action<>(this, &ConsumeCoinUI::OnDriftEnd));
}

void ConsumeCoinUI::SetText(const std::string& text) const {
    if (auto* v = binding()) v->txt_payment->SetText(text);
}

void ConsumeCoinUI::SetColor(engine::GuiColor color) const {
    if (auto* v = binding()) v->txt_payment->SetColor(color);
}

void ConsumeCoinUI::SetFontSize(int fontSize) const {
    auto* v = binding();
    if (!v) return;
    // Only the size is changed on the current format, so the rest of the text's styling is kept.
    engine::GuiTextFormat format = v->txt_payment->textFormat();
    format.size = static_cast<float>(fontSize);
    v->txt_payment->SetTextFormat(format);
}

void ConsumeCoinUI::StartDrift(engine::Vec2 rootPoint, ConsumeCoinDirection direction, float duration) {
    auto* v = binding();
    if (!v) return;
    // The request's point is in root space, but the text is placed and moved in its parent's
    // space, so it is converted before the offset is added.
    const engine::Vec2 start = UIPositionHelper::RootToParentLocal(v->txt_payment.get(), rootPoint);
    // A start at y 300 ends at 420 for Down and at 180 for Up.
    const float offset = direction == ConsumeCoinDirection::Down ? DriftDistance : -DriftDistance;
    Fly(start, {start.x, start.y + offset}, duration);
}

void ConsumeCoinUI::Fly(engine::Vec2 start, engine::Vec2 end, float duration) {
    auto* v = binding();
    if (!v) return;
    engine::GuiTextField& text = *v->txt_payment;
    text.SetPosition(start);
    text.SetAlpha(1);
    text.TweenMove(end, duration).SetEase(engine::Ease::OutSine);
    text.TweenFade(0, duration).SetEase(engine::Ease::OutSine);
    // The timer, not the tweens, ends the screen, and it gets the same seconds as they do. OnClose
    // removes it with an Action built from the same object and method, so the two must stay alike.
    if (auto* timer = TimerUtil::GetSimpleTimer())
        timer->AddTimer(duration, ZendricCore::Action<>(this, &ConsumeCoinUI::OnDriftEnd));
}

void ConsumeCoinUI::OnDriftEnd() {
    RequestClose();
}

}  // namespace ProjectApp
