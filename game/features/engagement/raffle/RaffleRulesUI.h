#pragma once
// The raffle rules ("RaffleRulesUI": C504_raffle/com_lotteryRules on the
// Top layer, over a mask, with the open tween), made and owned by
// RaffleRulesUICtrl. Its members are filled by its skin (RaffleRulesUISkin).
// The rules list has one page per rule picture (RaffleModel::ruleImages),
// each shown in its page's "gld_ruleImg" loader; the page controller shows
// the first page in view once the list is filled (the toolkit reports no
// scrolling). When it has finished closing, however it was closed, it posts
// CtrlMsg RaffleRulesClosed, so the raffle's entry sequence goes on: the
// rules have no close tween, so the end of one would never come and the
// sequence would wait for ever. Main thread only.

#include <any>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleRulesUI : public ZendricCore::BindingUI<C504_raffle::com_lotteryRules> {
public:
    static constexpr const char* ScreenName = "RaffleRulesUI";
    static constexpr const char* kRuleImageChild = "gld_ruleImg";

    engine::GuiController* pageController = nullptr;
    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiList> rulesList;

protected:
    // Made only as its skin, the one class that knows the package component.
    RaffleRulesUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void InitView();
};

}  // namespace ProjectApp
