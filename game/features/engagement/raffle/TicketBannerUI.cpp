/*
 * Shows the tickets gained on a banner, plays its transition once and then has the controller
 * close it. Without a count or a transition it logs a warning and never reaches Finish.
 */
#include "game/features/engagement/raffle/TicketBannerUI.h"

#include <memory>
#include <string>

#include "framework/core/LogUtil.h"
#include "game/features/engagement/raffle/RaffleTexts.h"
#include "game/features/engagement/raffle/TicketBannerUICtrl.h"

namespace ProjectApp {

void TicketBannerUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.componentName = "com_getTicketBannerAnim";
    info.layer = ZendricCore::UILayer::Highest;
}

void TicketBannerUI::OnOpen(const std::any& data) {
    const auto* count = std::any_cast<int>(&data);
    if (!count) {
        ZendricCore::LogUtil::LogWarningFormat("{0}opened without a ticket count", tag);
        return;
    }
    tickets_ = *count;
    auto* v = binding();
    if (v && v->com_getTicketBanner && v->com_getTicketBanner->txt_tickets)
        v->com_getTicketBanner->txt_tickets->SetText("+" + RaffleTexts::Tickets(*count));
    if (!v || !v->trans_show) {
        ZendricCore::LogUtil::LogWarningFormat("{0}no transition to play", tag);
        return;
    }
    // Held weakly, so the callback neither keeps a closed banner alive nor calls into a destroyed
    // one.
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->trans_show->Play([self] {
        if (auto banner = std::static_pointer_cast<TicketBannerUI>(self.lock())) banner->Finish();
    });
}

void TicketBannerUI::Finish() {
    // The cast matters: CloseUI takes a std::any and finds the banner only under the exact type
    // std::shared_ptr<TicketBannerUI>.
    if (uiCtrl) uiCtrl->CloseUI(std::static_pointer_cast<TicketBannerUI>(shared_from_this()));
}

}  // namespace ProjectApp
