/*
 * Shows the rule pictures as list pages and reports when the screen is torn down. OnSetData leads
 * to InitView, which sets the item renderer, then the page count, then the page controller. The
 * teardown posts the message that the entry sequence waits for.
 */
#include "game/features/engagement/raffle/RaffleRulesUI.h"

#include <optional>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleRulesUICtrl.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

void RaffleRulesUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.componentName = "com_lotteryRules";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isOpenAnim = true;
}

void RaffleRulesUI::OnSetData(const std::any&) { InitView(); }

void RaffleRulesUI::InitView() {
    auto* ctrl = static_cast<RaffleRulesUICtrl*>(uiCtrl);
    if (rulesList) {
        // The renderer captures nothing, so it keeps no pointer to the screen. An index outside
        // ruleImages is ignored; with 3 pictures, 0 to 2 are drawn.
        rulesList->SetItemRenderer([](int index, engine::GuiObject* item) {
            auto* page = dynamic_cast<engine::GuiComponent*>(item);
            if (!page || index < 0 || index >= static_cast<int>(RaffleModel::ruleImages.size())) return;
            auto* picture = page->GetChildAs<engine::GuiLoader>(kRuleImageChild);
            if (!picture) return;
            const std::optional<std::string> url =
                IconUrlHelper::Instance().GetCommonIconUrl(RaffleModel::ruleImages[static_cast<size_t>(index)]);
            picture->SetURL(url.value_or(""));
        });
        rulesList->SetNumItems(static_cast<int>(RaffleModel::ruleImages.size()));
        // Read after the count is set, since before that the list has no pages to report on.
        if (pageController) pageController->SetSelectedIndex(rulesList->firstIndexInView());
    }
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
}

void RaffleRulesUI::OnDestroyUI() {
    BindingUI::OnDestroyUI();
    // Posted last, so that listeners run after the base class has done its teardown.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesClosed, ZendricCore::Payload{});
}

}  // namespace ProjectApp
