#pragma once
// One row of the raffle screen's ticket shop over "com_ticketAndDiamond": a
// shop offer of the login configuration (`Conf.shop`). Its members are
// filled by its skin (TicketAndDiamondSkin).
//
// Refresh: the count text is "x" and the offer's tickets, or "x1" while the
// offer gives a ticket for a rewarded video (RaffleModel::CanGetFreeByAd);
// the price text is what the offer costs now (RaffleModel::OfferPrice) with
// "diamonds", or "WATCH VIDEO" for the video ticket; the button's state
// controller is 1 for the video ticket, else 0; the button is live exactly
// while the draw has no reveal time, and drawn unavailable otherwise.
//
// A click buys the offer (CtrlMsg BuyRaffleTickets with the shop index), or
// for the video ticket plays a rewarded video and, once it was watched, asks
// for the ticket (CtrlMsg RaffleRewardClosed with true). A row given no offer
// is hidden. Main thread only.

#include <memory>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/net/protocol/OperationConfig.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleModel;

class RafflePoolRow : public BaseListRow<C504_raffle::com_ticketAndDiamond> {
public:
    static constexpr int kBuyPage = 0;
    static constexpr int kVideoPage = 1;
    static constexpr const char* kVideoTitle = "WATCH VIDEO";
    static constexpr const char* kNoAdScene = "";

    struct Offer {
        int index = 0;
        Protocol::RaffleTicket ticket;
    };

    void SetOffer(int index, const Protocol::RaffleTicket& ticket) { SetData(Offer{index, ticket}); }
    // Hides the row: there is no offer for it.
    void ClearOffer();
    void OnClickBuy();
    void RemoveListener() override;

    engine::Ref<engine::GuiTextField> countText;
    engine::Ref<engine::GuiButton> buyButton;
    engine::Ref<engine::GuiTextField> priceText;
    engine::GuiController* buyStateController = nullptr;

protected:
    // Made only as its skin, the one class that knows the row component.
    RafflePoolRow(engine::GuiObject* component, std::weak_ptr<RaffleModel> model)
        : BaseListRow(component), model_(std::move(model)) {}

    void OnBind() override;
    void OnRefresh() override;

private:
    std::weak_ptr<RaffleModel> model_;
};

}  // namespace ProjectApp
