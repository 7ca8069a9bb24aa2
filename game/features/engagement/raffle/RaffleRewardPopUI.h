#pragma once
// The raffle's result popup ("RaffleRewardPopUI": C504_raffle/
// com_raffleRewardPop on the Top layer, over a mask, with the open tween),
// made and owned by RaffleRewardPopUICtrl. Its members are filled by its
// skin (RaffleRewardPopUISkin), which also wires the close button.
//
// Opened with a RafflePopKind: for a prize it shows the prize of
// RaffleModel's extra info (the credits as diamonds for a prize of type 2,
// else "$" and the dollars) on the page of its rank (rank - 1); for the free
// ticket it shows the login configuration's `daily_free` ("FREE 1 TICKET")
// on page 4. When it has
// finished closing, whichever way it was closed, it claims the prize (CtrlMsg
// RaffleRewardClosedTicket) or asks for the free ticket (CtrlMsg
// RaffleRewardClosed without payload); the popup has no close tween, so the
// end of one would never come and the prize would never be claimed. Opened with anything else it logs that, shows no amount and
// asks for nothing. Main thread only.

#include <any>
#include <memory>
#include <optional>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/features/engagement/raffle/RafflePopKind.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleModel;

class RaffleRewardPopUI : public ZendricCore::BindingUI<C504_raffle::com_raffleRewardPop> {
public:
    static constexpr const char* ScreenName = "RaffleRewardPopUI";
    static constexpr const char* tag = "[RaffleRewardPopUI]";
    static constexpr int kFreeTicketPage = 4;

    std::optional<RafflePopKind> kind() const { return kind_; }

    engine::Ref<engine::GuiTextField> amountText;
    engine::Ref<engine::GuiButton> closeButton;
    engine::GuiController* kindController = nullptr;

protected:
    // Made only as its skin, the one class that knows the package component.
    RaffleRewardPopUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override;

private:
    std::weak_ptr<RaffleModel> model_;
    std::optional<RafflePopKind> kind_;
};

}  // namespace ProjectApp
