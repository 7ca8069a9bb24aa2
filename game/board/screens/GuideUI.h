#pragma once
// The first-redeem guide ("GuideUI", KV513_Guide/com_guide on the Loading
// layer, updated every frame, blocking board input): a cut-out frame over a
// dark background and a hand effect that lead the player from the title
// bar's balance item (step 1) to the first card of the main-card redeem
// screen (step 2). The step shown is the saved guide record's count; a count
// other than 0 or 1 shows nothing and sends no event. The anchor points are
// the ones the two screens recorded in RewardFlyTargets ((0, 0) until then).
//
// A press anywhere while the main-card redeem screen is open and the count is
// 1 asks the controller to close the guide. The hand effect is made once per
// screen, shown again on later steps and destroyed with the screen. Made and
// owned by GuideUICtrl. Main thread only.

#include <string>

#include "engine/gui/GuiEvents.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV513_Guide.h"

namespace ProjectApp {

class GuideUI : public ZendricCore::BindingUI<KV513_Guide::com_guide> {
public:
    static constexpr const char* RedeemScreenName = "MainCardRedeemUI";
    static constexpr const char* Tag = "[GuideUI]";
    // Step 1: the frame's size and offsets from the balance point.
    static constexpr engine::Vec2 FirstFrameSize{190, 70};
    static constexpr engine::Vec2 FirstFrameOffset{60, 0};
    static constexpr engine::Vec2 FirstHandOffset{140, 0};
    // Step 2: the frame's size over the first card.
    static constexpr engine::Vec2 SecondFrameSize{310, 90};

    void ShowStep();
    void ShowHand();
    void OnUpdate() override;

    // The hand effect while it exists.
    engine::SceneObject* hand() const { return hand_.get(); }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override { StopWatchingPresses(); }
    void OnDestroyUI() override;

private:
    void OnStagePress() { pressed_ = true; }
    void StopWatchingPresses();
    void SendStepEvent(const std::string& step) const;

    engine::Ref<engine::SceneObject> hand_;
    // Set by a press on the UI stage, taken by the next frame's update.
    bool pressed_ = false;
    bool watchingPresses_ = false;
};

}  // namespace ProjectApp
