/*
 * Draws one ticket offer and turns a click on it into a message for the raffle's controller. The
 * offer is kept in the row's data, while price, video availability and button state come from the
 * raffle model at each refresh. The row sends no request itself: it posts either the purchase or,
 * after a watched video, the wish for the ticket.
 */
#include "game/features/engagement/raffle/RafflePoolRow.h"

#include <cstdint>
#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleTexts.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

namespace {
// The multiplication sign as the terminal draws it.
constexpr const char* kTimes = "x";
}  // namespace

void RafflePoolRow::OnBind() {
    BaseListRow::OnBind();
    // Rows are reused by the list: the handler is replaced, never added twice.
    if (buyButton) buyButton->onClick().Set([this] { OnClickBuy(); });
}

void RafflePoolRow::RemoveListener() {
    // The handler captures this row, so it must not stay on the button once the row stops
    // listening.
    if (buyButton) buyButton->onClick().Clear();
}

void RafflePoolRow::ClearOffer() {
    // With the data gone, OnRefresh and OnClickBuy both return early, so a hidden row cannot buy.
    data.reset();
    if (auto* v = view.get()) v->SetVisible(false);
}

void RafflePoolRow::OnRefresh() {
    const Offer* offer = std::any_cast<Offer>(&data);
    auto* v = view.get();
    if (!offer || !v) return;
    v->SetVisible(true);
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    const bool byVideo = raffle && raffle->CanGetFreeByAd(offer->index);
    const int tickets = byVideo ? RaffleModel::freeTicketCount : offer->ticket.tickets;
    if (countText) countText->SetText(kTimes + std::to_string(tickets));
    if (priceText) {
        // Without the model the full list price is shown, with no discount.
        const double price = raffle ? raffle->OfferPrice(offer->index, offer->ticket) : offer->ticket.price;
        priceText->SetText(byVideo ? std::string(kVideoTitle)
                                   : RaffleTexts::Diamonds(static_cast<int64_t>(price)));
    }
    if (buyButton) buyButton->SetEnabled(!(raffle && raffle->HasRevealTime()));
    if (buyStateController) buyStateController->SetSelectedIndex(byVideo ? kVideoPage : kBuyPage);
}

void RafflePoolRow::OnClickBuy() {
    const Offer* offer = std::any_cast<Offer>(&data);
    if (!offer) return;
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    // Asked again at the click, since the wait may have ended on the server clock after the last
    // refresh; the choice follows this answer, not the page drawn.
    if (raffle && raffle->CanGetFreeByAd(offer->index)) {
        // The answer only posts: it reaches no row, so a row gone meanwhile is no matter.
        ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
            ZendricPlugin::ChannelMgr::ResultCallback([](bool watched) {
                if (watched)
                    ZendricCore::CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRewardClosed,
                                                                     ZendricCore::Payload{true});
            }),
            kNoAdScene);
        // Leaves before the purchase, so a video that was not watched costs nothing and posts
        // nothing.
        return;
    }
    // The index travels as an int, the type the controller expects for this message.
    ctrlDispatcher->Dispatch(CtrlMsg::BuyRaffleTickets, ZendricCore::Payload{offer->index});
}

}  // namespace ProjectApp
