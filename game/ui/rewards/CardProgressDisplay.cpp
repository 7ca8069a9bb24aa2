/*
 * Fills a popup's card progress widgets from one snapshot of the main card, or hides the bar when
 * there is none.
 */
#include "game/ui/rewards/CardProgressDisplay.h"

#include "engine/gui/GuiWidgets.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp::CardProgressDisplay {

void Show(engine::GuiProgressBar* bar, engine::GuiTextField* progressText, engine::GuiTextField* cardRewardText,
          engine::GuiButton* redeemButton) {
    if (!bar) return;
    const std::optional<RewardPopupServices::MainCardProgress> card = RewardPopupServices::MainCard();
    // Only the bar is hidden here; the texts keep their content and the button gets no click
    // action.
    if (!card) {
        bar->SetVisible(false);
        return;
    }
    if (redeemButton) {
        redeemButton->onClick().Add([] {
            ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenMainCardRedeem, ZendricCore::Payload{});
        });
    }
    bar->SetMax(card->target);
    bar->SetValue(card->balance);
    // The texts come ready formatted from the service, so a balance text of 12.50 and a target
    // text of 100 read "12.50/100".
    if (progressText) progressText->SetText(card->balanceText + "/" + card->targetText);
    if (cardRewardText) cardRewardText->SetText(card->currencySymbol + card->targetText);
}

}  // namespace ProjectApp::CardProgressDisplay
