/*
 * Creates a banner for each valid open request and keeps it in banners_ until it is closed or the
 * controller is disposed. Finished banners come back through CloseUI.
 */
#include "game/features/engagement/raffle/TicketBannerUICtrl.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

TicketBannerUICtrl::TicketBannerUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenRaffle); }

uint32_t TicketBannerUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenTicketBanner; }
uint32_t TicketBannerUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseTicketBanner; }

void TicketBannerUICtrl::OpenUI(const std::any& data) {
    if (!std::any_cast<int>(&data)) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a banner without a ticket count: ignored", tag);
        return;
    }
    std::shared_ptr<TicketBannerUI> banner = ZendricCore::BaseUI::Create<TicketBannerUI>(this);
    banner->uiName = TicketBannerUI::ScreenName;
    // Listed before Open, so a close that comes while it opens already finds the banner.
    banners_.push_back(banner);
    banner->Open(data);
}

void TicketBannerUICtrl::CloseUI(const std::any& data) {
    const auto* banner = std::any_cast<std::shared_ptr<TicketBannerUI>>(&data);
    if (!banner || !*banner) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a close without a banner: ignored", tag);
        return;
    }
    // This copy keeps the banner alive after the list drops its reference, until Close returns.
    const std::shared_ptr<TicketBannerUI> closing = *banner;
    const auto it = std::find(banners_.begin(), banners_.end(), closing);
    if (it != banners_.end()) banners_.erase(it);
    closing->Close();
}

void TicketBannerUICtrl::OnDispose() {
    // Moved out first, so a CloseUI call made while the banners close cannot change the vector
    // being walked.
    std::vector<std::shared_ptr<TicketBannerUI>> open = std::move(banners_);
    banners_.clear();
    for (const auto& banner : open) banner->Close();
}

}  // namespace ProjectApp
