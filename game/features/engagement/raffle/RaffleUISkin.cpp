/*
 * Hands the bound raffle view's widgets to the fields RaffleUI works with, once the base OnCreate
 * has run. Without a binding the fields stay as they were.
 */
#include "game/features/engagement/raffle/RaffleUISkin.h"

namespace ProjectApp {

void RaffleUISkin::OnCreate() {
    RaffleUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    closeButton = v->btn_close;
    lastNumberText = v->txt_lastNumber;
    lastPrizeText = v->txt_lastPrize;
    moreWinnersButton = v->btn_moreWinners;
    oddsList = v->list_odds;
    ticketCountText = v->txt_ticketCount;
    offerList = v->list_offers;
    // The portrait and the draw block are checked separately, so one of them missing leaves the
    // other's fields filled.
    if (auto* portrait = v->com_lastWinner.get()) {
        winnerStateController = portrait->ctrl_winnerState;
        winnerAvatarLoader = portrait->ldr_avatar;
        winnerFlagLoader = portrait->ldr_flag;
        winnerNameText = portrait->txt_name;
    }
    if (auto* draw = v->com_currentDraw.get()) {
        countdownStateController = draw->ctrl_countdown;
        countdownText = draw->txt_countdown;
        progressBar = draw->pb_progress;
    }
}

}  // namespace ProjectApp
