#pragma once
// The ticket banner ("TicketBannerUI": C504_raffle/com_getTicketBannerAnim
// on the Highest layer, no mask, no tweens), made and owned by
// TicketBannerUICtrl. Opened with the tickets gained (an int) it shows
// "+N TICKETS" ("+1 TICKET" for one), plays its transition and, when that
// ends, asks its controller to close it (its controller opens none without
// an int). Several banners may be up at once.
// Main thread only.

#include <any>
#include <optional>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class TicketBannerUI : public ZendricCore::BindingUI<C504_raffle::com_getTicketBannerAnim> {
public:
    static constexpr const char* ScreenName = "TicketBannerUI";
    static constexpr const char* tag = "[TicketBannerUI]";

    std::optional<int> tickets() const { return tickets_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;

private:
    void Finish();

    std::optional<int> tickets_;
};

}  // namespace ProjectApp
