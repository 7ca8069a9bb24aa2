/*
 * Fills one redeem row from a card and its table row. OnCreate saves the package's template texts
 * and binds the buttons, Show sets the pages, texts and bars for a card, and Refresh then updates
 * only what moves while that card stays. The click handlers read cardIndex_ and cardState_ at the
 * moment of the click, so a reused row needs no new binding. The private helpers use group()
 * unchecked and rely on Show and Refresh to test it first.
 */
#include "game/features/cashout/maincard/MainCardRedeemRow.h"

#include <algorithm>
#include <utility>

#include "framework/core/AppRunFlags.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/maincard/MainCardRules.h"

namespace ProjectApp {

namespace {

constexpr int kNotReadyPage = 0;
constexpr int kReadyPage = 1;

int CostKind(const PpCardVO& row) {
    // Keeps the page index within 0 to 2, so a table value of 5 selects page 2.
    return std::clamp(row.consumeType, 0, 2);
}

int HighestNumber() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    return local ? local->HighestNumber() : 0;
}

}  // namespace

MainCardRedeemRow::MainCardRedeemRow(engine::GuiObject* component, CardHandler onRedeem,
                                     CardHandler onDetails)
    : BaseListRow(component), onRedeem_(std::move(onRedeem)), onDetails_(std::move(onDetails)) {}

KV512_MainCardRedeem::com_redeemGroup* MainCardRedeemRow::group() const {
    return view ? view->com_card.get() : nullptr;
}

void MainCardRedeemRow::OnCreate() {
    auto* c = group();
    if (!c) return;
    // The templates are saved before Show first overwrites these fields; read later, the text
    // would hold a filled-in value and no variable to replace.
    levelTemplate_ = c->txt_level->text();
    buttonLevelTemplate_ = c->btn_redeem->txt_level->text();
    taskTemplate_ = c->txt_videoAndTime->text();
    queueTemplate_ = c->txt_queue->text();
    c->btn_redeem->SetTitle(kRedeemTitle);
    redeemClick_ = engine::GuiHandler([this] {
        // An index of -1 means no card has been shown yet, and the click is dropped.
        if (onRedeem_ && cardIndex_ >= 0) onRedeem_(cardIndex_);
    });
    detailsClick_ = engine::GuiHandler([this] {
        // Details open only for a card whose task is running or which is queued; idle and expired
        // cards ignore the click.
        const bool started = cardState_ == KVCtrl::kStateTask || cardState_ == KVCtrl::kStateQueued;
        if (onDetails_ && started && cardIndex_ >= 0) onDetails_(cardIndex_);
    });
    c->btn_redeem->onClick().Add(redeemClick_);
    c->btn_openEmail12->onClick().Add(detailsClick_);
    c->btn_openEmail16->onClick().Add(detailsClick_);
}

void MainCardRedeemRow::RemoveListener() {
    auto* c = group();
    if (!c) return;
    // Removal passes the same handler members that OnCreate added.
    c->btn_redeem->onClick().Remove(redeemClick_);
    c->btn_openEmail12->onClick().Remove(detailsClick_);
    c->btn_openEmail16->onClick().Remove(detailsClick_);
}

void MainCardRedeemRow::Show(const MainCardData& card, const PpCardVO& row, int lastRedeemIndex) {
    auto* c = group();
    if (!c) return;
    cardIndex_ = card.cardIndex;
    // A saved state outside the known range is pulled to the nearest end, so a number above
    // kStateExpired shows as expired.
    cardState_ = std::clamp(card.redeemState, KVCtrl::kStateIdle, KVCtrl::kStateExpired);
    const int taskPage = std::clamp(card.taskState, 0, 2);
    c->ctrl_redeemState->SetSelectedIndex(cardState_);
    c->ctrl_giftCard->SetSelectedIndex(row.consumeType == PpCardVO::ConsumeGiftCard ? 1 : 0);
    c->ctrl_taskState->SetSelectedIndex(taskPage);
    c->btn_redeem->ctrl_taskState->SetSelectedIndex(taskPage);
    // Only a task-free card fills the level texts: a levelTask of 30 puts 30 wherever the
    // templates have {level}.
    if (card.taskState == PpCardVO::TaskNone) {
        const std::vector<std::pair<std::string, std::string>> level{
            {"level", std::to_string(row.levelTask)}};
        c->txt_level->SetText(MainCardRules::FillTemplate(levelTemplate_, level));
        c->btn_redeem->txt_level->SetText(MainCardRules::FillTemplate(buttonLevelTemplate_, level));
    }
    c->ldr_cardTitle->SetURL(MainCardRules::TitleUrl(card, row, lastRedeemIndex));
    const bool expired = cardState_ == KVCtrl::kStateExpired;
    // Both are set on each Show, so a row that last held an expired card becomes bright and
    // touchable again for the next one.
    view->SetGrayed(expired);
    view->SetTouchable(!expired);
    ShowReward(row);
    if (cardState_ == KVCtrl::kStateIdle) ShowCostProgress(card, row);
    if (cardState_ == KVCtrl::kStateTask) ShowTaskProgress(card, row);
    if (cardState_ == KVCtrl::kStateQueued) ShowQueue(card);
    // Each shown card starts on the not-ready page, so a card that is ready changes the page anew
    // instead of keeping the one left by the card before it.
    c->btn_redeem->ctrl_ready->SetSelectedIndex(kNotReadyPage);
    RefreshReady(card, row);
}

void MainCardRedeemRow::Refresh(const MainCardData& card, const PpCardVO& row) {
    // A card other than the one on display is ignored, since its figures would land under the
    // wrong title and pages.
    if (!group() || card.cardIndex != cardIndex_) return;
    // The redeem-state page is not touched here, so a card that moves to another state needs a new
    // Show.
    switch (card.redeemState) {
        case KVCtrl::kStateQueued:
            ShowQueue(card);
            break;
        case KVCtrl::kStateTask:
            ShowTaskProgress(card, row);
            break;
        case KVCtrl::kStateIdle:
            RefreshReady(card, row);
            break;
        default:
            break;
    }
}

void MainCardRedeemRow::ShowReward(const PpCardVO& row) {
    auto* c = group();
    c->btn_redeem->ctrl_costKind->SetSelectedIndex(CostKind(row));
    switch (row.consumeType) {
        case PpCardVO::ConsumeGiftCard:
            c->btn_redeem->txt_valueOrCost->SetText(MainCardRules::GiftCardText(row.consumeValue));
            c->txt_cardValue->SetText(MainCardRules::FillTemplate(
                kGiftCardRewardText,
                {{"curValue", KVCtrl::FormatAmazonMoney(
                                  static_cast<float>(MainCardRules::Balance(PpCardVO::ConsumeGiftCard)))},
                 {"targetValue", KVCtrl::FormatAmazonMoney(static_cast<float>(row.consumeValue))}}));
            break;
        case PpCardVO::ConsumeGold:
            c->txt_cardValue->SetText(MainCardRules::RedeemCashText(row.reward));
            c->btn_redeem->txt_valueOrCost->SetText(MainCardRules::GoldText(row.consumeValue));
            break;
        default:
            // Cards paid in neither gold nor gift cards show the reward both on the card and on
            // the button; the cost appears in the progress bar instead.
            c->txt_cardValue->SetText(MainCardRules::RedeemCashText(row.reward));
            c->btn_redeem->txt_valueOrCost->SetText(MainCardRules::RedeemCashText(row.reward));
            break;
    }
}

void MainCardRedeemRow::ShowCostProgress(const MainCardData& card, const PpCardVO& row) {
    auto* bar = group()->pb_cost.get();
    bar->ctrl_costKind->SetSelectedIndex(CostKind(row));
    bar->ldr_costIcon->SetVisible(card.taskState != PpCardVO::TaskNone);
    bar->ldr_costIcon->SetURL(MainCardRules::CostIconUrl(row));
    // The bar runs toward what the redeem button asks for: the cost, or the
    // block number of a task-free main-cash card.
    const double balance = MainCardRules::Balance(row.consumeType);
    double maximum = row.consumeValue;
    double value = balance;
    std::string text;
    // The cost kind is tested before the task state, so a gold or gift card without a task still
    // measures its cost.
    if (row.consumeType == PpCardVO::ConsumeGold) {
        text =
            KVCtrl::FormatGold(static_cast<float>(balance)) + "/" + MainCardRules::GoldText(row.consumeValue);
    } else if (row.consumeType == PpCardVO::ConsumeGiftCard) {
        text = KVCtrl::FormatAmazonMoney(static_cast<float>(balance)) + "/" +
               MainCardRules::GiftCardText(row.consumeValue);
    } else if (card.taskState == PpCardVO::TaskNone) {
        // Replaces the cash figures set above: with a levelTask of 20 and a highest number of 8,
        // the bar stands at 8 of 20 and the text reads "8/20".
        maximum = row.levelTask;
        value = HighestNumber();
        text = std::to_string(HighestNumber()) + "/" + std::to_string(row.levelTask);
    } else {
        text =
            MainCardRules::BalanceCashText(balance) + "/" + MainCardRules::RedeemCashText(row.consumeValue);
    }
    bar->SetMax(maximum);
    bar->SetValue(value);
    bar->txt_progress->SetText(text);
}

void MainCardRedeemRow::ShowTaskProgress(const MainCardData& card, const PpCardVO& row) {
    auto* c = group();
    auto* bar = c->pb_task.get();
    // Any task other than reaching a level is measured in main cash against mainCardValue. For a
    // level task with a levelCount of 50 and a highest number of 12 the text is "12/50".
    const bool levelTask = card.taskState == PpCardVO::TaskReachLevel;
    const double cash = MainCardRules::Balance(PpCardVO::ConsumeMainCash);
    bar->SetMax(levelTask ? row.levelCount : row.mainCardValue);
    bar->SetValue(levelTask ? HighestNumber() : cash);
    bar->txt_progress->SetText(levelTask
                                   ? std::to_string(HighestNumber()) + "/" + std::to_string(row.levelCount)
                                   : MainCardRules::BalanceCashText(cash) + "/" +
                                         MainCardRules::RedeemCashText(row.mainCardValue));
    // Set here as well as in Show, because Refresh calls this method alone and the task may have
    // changed since.
    c->ctrl_taskState->SetSelectedIndex(std::clamp(card.taskState, 0, 2));
    // Worked out from the current time on each call, so the countdown needs no timer of its own.
    const int64_t left = MainCardRules::TaskSecondsLeft(card, row, KVCtrl::GetNowTimestamp());
    c->txt_videoAndTime->SetText(MainCardRules::FillTemplate(
        taskTemplate_, {{"videoCount", levelTask ? std::to_string(row.levelCount)
                                                 : MainCardRules::RedeemCashText(row.mainCardValue)},
                        {"curTime", KVCtrl::FormatDuration(left)}}));
}

void MainCardRedeemRow::ShowQueue(const MainCardData& card) {
    // Filled from the saved template each time, so a curRank that drops from 7 to 6 replaces the
    // old number.
    group()->txt_queue->SetText(
        MainCardRules::FillTemplate(queueTemplate_, {{"player", std::to_string(card.curRank)}}));
}

void MainCardRedeemRow::RefreshReady(const MainCardData& card, const PpCardVO& row) {
    engine::GuiController* ready = group()->btn_redeem->ctrl_ready;
    // Ready needs both the card's requirement and the server, so losing either one takes the
    // button back to the not-ready page.
    const bool met = MainCardRules::RequirementMet(card, row) && ZendricCore::AppRunFlags::IsServerReady();
    // The page is written only when it differs from the wanted one, since this runs each frame for
    // an idle card; the two conditions exclude each other, so one call makes at most one change.
    if (ready->selectedIndex() == kReadyPage && !met) ready->SetSelectedIndex(kNotReadyPage);
    if (ready->selectedIndex() == kNotReadyPage && met) ready->SetSelectedIndex(kReadyPage);
}

}  // namespace ProjectApp
