/*
 * Changes saved player data and running balances for the developer panel. Operations get their
 * controller through Local or Cards, which log the operation's name and return null when it is not
 * there, and the simple ones then read a value, add a step and set it again. The two list
 * operations edit the cards in place through a reference, so they must call SaveMainRedeemDataList
 * themselves once something has changed.
 */
#include "game/shell/tools/KvToolActions.h"

#include <algorithm>
#include <vector>

#include "framework/core/LogUtil.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"

namespace ProjectApp::KvToolActions {

using ZendricCore::LogUtil;

namespace {
constexpr const char* kTag = "[KvTools]";

KVLocalDataCtrl* Local(const char* action) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) LogUtil::LogWarningFormat("{0}{1}: no local save data", kTag, action);
    return local;
}

GpCardCtrl* Cards(const char* action) {
    GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!cards) LogUtil::LogWarningFormat("{0}{1}: the balances are not running", kTag, action);
    return cards;
}
}  // namespace

// The result is read back after the change. False is also returned when there is no save data, so
// it does not by itself mean that the skip was switched off.
bool ToggleAdSkip() {
    KVLocalDataCtrl* local = Local("ToggleAdSkip");
    if (!local) return false;
    local->SetAdState(!local->AdState());
    return local->AdState();
}

void AddMainCash() {
    if (GpCardCtrl* cards = Cards("AddMainCash")) cards->SetMainReward(cards->GetMainReward() + kCashStep);
}

void AddGold() {
    if (GpCardCtrl* cards = Cards("AddGold")) cards->SetGold(cards->GetGold() + kGoldStep);
}

void AddGiftCards() {
    if (GpCardCtrl* cards = Cards("AddGiftCards")) cards->SetAmazon(cards->GetAmazon() + kGiftCardStep);
}

void RaiseHighestNumber() {
    if (KVLocalDataCtrl* local = Local("RaiseHighestNumber"))
        local->SetHighestNumber(local->HighestNumber() + kHighestNumberStep);
}

void FastForward() {
    KVLocalDataCtrl* local = Local("FastForward");
    if (!local) return;
    std::vector<MainCardData>& cards = local->MainRedeemDataList();
    bool changed = false;
    for (MainCardData& card : cards) {
        if (card.redeemState != KVCtrl::kStateTask) continue;
        // The step is 21600 seconds: a begin time of 30000 becomes 8400, while 10000 would fall
        // below zero and becomes 0. An entry already at 0 stays equal and does not cause a save.
        const int64_t begin = std::max<int64_t>(card.beginTime - kFastForwardSeconds, 0);
        if (begin == card.beginTime) continue;
        card.beginTime = begin;
        changed = true;
    }
    if (changed) local->SaveMainRedeemDataList();
    // Done whether or not a card changed, because the spin board's time is a separate value.
    // Unlike the begin times, it is not held at zero here.
    local->SetChristmasSpinReresh(local->ChristmasSpinReresh() - kFastForwardSeconds);
}

void LowerQueuedRanks(int32_t places) {
    KVLocalDataCtrl* local = Local("LowerQueuedRanks");
    const KVCtrl* kv = KVCtrl::Instance();
    if (!local) return;
    std::vector<MainCardData>& cards = local->MainRedeemDataList();
    // An empty list returns before the table is checked, so no warning is logged when there is
    // nothing to move.
    if (cards.empty()) return;
    if (!kv) {
        LogUtil::LogWarningFormat("{0}LowerQueuedRanks: the main-card table is not running", kTag);
        return;
    }
    bool changed = false;
    for (size_t i = 0; i < cards.size(); ++i) {
        MainCardData& card = cards[i];
        if (card.redeemState != KVCtrl::kStateQueued) continue;
        // The card's position in the saved list is also its index in the table, so entry 2 takes
        // its limits from row 2. Filtering or sorting the list before this loop would pair cards
        // with the wrong rows.
        const PpCardVOModel::VOPtr row = kv->GetPpCardVO(static_cast<int>(i));
        if (!row) continue;
        // The row works out the new rank and keeps it within its limit. A card that already stands
        // at the limit comes back with the same rank and is not counted as a change.
        const int32_t rank = row->LowerRankBy(card.curRank, places);
        if (rank == card.curRank) continue;
        card.curRank = rank;
        changed = true;
    }
    if (changed) local->SaveMainRedeemDataList();
}

}  // namespace ProjectApp::KvToolActions
