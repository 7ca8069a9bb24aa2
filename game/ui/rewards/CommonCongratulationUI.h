#pragma once
// The common congratulation popup: a reward picture, an amount line in a
// colour, up to two buttons whose titles and actions the caller supplies in a
// CongratulationData, and the player's progress towards the current main
// card. On the Animation layer over a mask, blocking the board, with both
// scale tweens. Made and owned by CommonCongratulationUICtrl; the concrete
// screen is CommonCongratulationUISkin, which fills the members below from
// the view. A missing member switches off only the step that uses it.
//
// The buttons take no touches while the popup transition plays. When the
// first button plays no video, the second one hides at the transition's
// "secondBtn_check" label. Open data that is not a CongratulationData shows
// no buttons: without a record there is nothing to grant.

#include <any>
#include <optional>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV203_congratulation.h"
#include "game/ui/rewards/CongratulationData.h"

namespace ProjectApp {

class CommonCongratulationUI : public ZendricCore::BindingUI<KV203_congratulation::com_congratulation> {
public:
    static constexpr const char* ScreenName = "CommonCongratulationUI";
    static constexpr int VideoButtonPage = 0;
    static constexpr int PlainButtonPage = 1;

    const std::optional<CongratulationData>& record() const { return record_; }

protected:
    // Made only as its skin, the one class that knows the package component.
    CommonCongratulationUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    engine::Ref<engine::GuiLoader> rewardIcon;
    engine::Ref<engine::GuiTextField> amountText;
    engine::Ref<KV203_congratulation::btn_first> firstButton;
    engine::Ref<engine::GuiButton> secondButton;
    engine::GuiTransition* popupTransition = nullptr;

private:
    void SetButtonsTouchable(bool touchable) const;

    std::optional<CongratulationData> record_;
};

}  // namespace ProjectApp
