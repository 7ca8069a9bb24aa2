#pragma once
// The ticket banner's controller, registered as "TicketBannerUICtrl". It
// runs only while FeatureSwitches::IsOpenRaffle is on. UICtrlMsg
// OpenTicketBanner (10055, the tickets gained as int) always opens a new
// banner, so two gains in quick succession show two banners (anything but
// an int is logged and ignored);
// CloseTicketBanner (10056, the banner) closes that banner and forgets it.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/raffle/TicketBannerUI.h"

namespace ProjectApp {

class TicketBannerUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[TicketBannerUICtrl]";

    TicketBannerUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    const std::vector<std::shared_ptr<TicketBannerUI>>& banners() const { return banners_; }

protected:
    void OnInit() override {}
    void OnDispose() override;

private:
    std::vector<std::shared_ptr<TicketBannerUI>> banners_;
};

}  // namespace ProjectApp
