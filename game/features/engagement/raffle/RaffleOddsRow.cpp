/*
 * Draws one odds row from the prize kept in the row's data and the odds read from the raffle
 * model. The prize is fixed when the row is filled, but ticket count and odds are looked up at
 * each refresh, so a refresh alone brings them up to date.
 */
#include "game/features/engagement/raffle/RaffleOddsRow.h"

#include <string>

#include "framework/util/text/StringFormat.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleTexts.h"

namespace ProjectApp {

namespace {
constexpr int kDollarPrizeType = 3;
constexpr int kCreditPrizeType = 2;
}  // namespace

void RaffleOddsRow::ClearOdds() {
    // Dropping the data first makes a later OnRefresh return early instead of showing the hidden
    // row again.
    data.reset();
    if (auto* v = view.get()) v->SetVisible(false);
}

void RaffleOddsRow::OnRefresh() {
    const Odds* odds = std::any_cast<Odds>(&data);
    auto* v = view.get();
    if (!odds || !v) return;
    v->SetVisible(true);
    if (valueText)
        valueText->SetText(odds->prize.type == kDollarPrizeType   ? "$" + std::to_string(odds->prize.value)
                           : odds->prize.type == kCreditPrizeType ? RaffleTexts::Diamonds(odds->prize.value)
                                                                  : std::to_string(odds->prize.value));
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    if (oddsText) {
        const bool holdsTickets = raffle && raffle->extraInfo && raffle->extraInfo->ticket != 0;
        // GetOdds returns a fraction: 0.05 becomes "5.00%". Without the model the text is "0%"
        // too.
        oddsText->SetText(holdsTickets ? ZendricCore::StringFormat("{0:F2}%", raffle->GetOdds(odds->index) * 100)
                                       : std::string("0%"));
    }
    if (kindController)
        kindController->SetSelectedIndex(odds->prize.type != kCreditPrizeType ? kOtherKindPage : kCreditsKindPage);
    if (indexController) indexController->SetSelectedIndex(odds->index);
}

}  // namespace ProjectApp
