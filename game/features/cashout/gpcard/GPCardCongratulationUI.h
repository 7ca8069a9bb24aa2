#pragma once
// The popup that offers a gift card's value for a rewarded video (package
// "CS611_googleplayCard", component "com_gpCardCongratulations", Normal
// layer). Its members are filled by a skin (GPCardCongratulationUISkin); a
// member left empty is skipped.
//
// Setting the data wires the video button to the controller's video handler
// and the close button to the controller's close; opening shows "$ " and the
// offered value with two decimals and hides the reward images. Finish() ends
// the popup after a granted video: both buttons hide; with the fly on and a
// fly target, each image shows and flies to the target in 0.5 s at half
// scale, image i starting 0.05 s x i later, and when the last one lands
// ModelMsg GPCardCongratulationClosed is posted and the popup closes; else
// the message and the close come at once. Closing runs the open data's
// onClose. Main thread only.

#include <any>
#include <array>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS611_googleplayCard.h"

namespace ProjectApp {

class GPCardCongratulationUI : public ZendricCore::BindingUI<CS611_googleplayCard::com_gpCardCongratulations> {
public:
    static constexpr const char* ScreenName = "GPCardCongratulationUI";
    static constexpr int ImageCount = 5;
    static constexpr float FlySeconds = 0.5f;
    static constexpr float FlyStagger = 0.05f;
    static constexpr float FlyScale = 0.5f;

    void Finish();
    // Whether the reward images are in the air.
    bool flying() const { return !flights_.empty(); }

    engine::Ref<engine::GuiTextField> amountText;
    engine::Ref<engine::GuiButton> videoButton;
    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiLoader> flyTarget;
    std::array<engine::Ref<engine::GuiImage>, ImageCount> rewardImages;
    bool flyOn = false;

protected:
    // Made only as its skin, the one class that knows the package component.
    GPCardCongratulationUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void EndAndClose();

    std::vector<engine::Tween> flights_;
    bool finished_ = false;
};

}  // namespace ProjectApp
