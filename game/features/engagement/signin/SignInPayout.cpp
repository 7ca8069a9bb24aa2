/*
 * Keeps a reward's amount in the device's store from the start of its flight until a balance is
 * credited. Pay writes the debt, makes a shared Credit and starts the flight; the landing callback
 * and SettleAll both end in Land, whose paid flag lets one credit through. SettleLeftOver works
 * from the stored debt alone, and the static period_ tells Land which flights that debt already
 * covered.
 */
#include "game/features/engagement/signin/SignInPayout.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/board/GameFlowHelper.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/engagement/signin/SignInModel.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::PrefsUtil;

namespace {

// The kinds double as indexes into OwedKeys, so a new kind needs its key at the same position.
bool IsKnownKind(int32_t type) { return type >= 0 && static_cast<size_t>(type) < SignInPayout::OwedKeys.size(); }

}  // namespace

int32_t SignInPayout::Owed(int32_t type) {
    if (!IsKnownKind(type)) return 0;
    return std::max(0, PrefsUtil::ReadInt(OwedKeys[static_cast<size_t>(type)], 0));
}

// The kind must be a known one, as it indexes OwedKeys unchecked. Debts of one kind add up:
// flights of 100 and 50 owe 150, and landing the first leaves 50.
void SignInPayout::AddOwed(int32_t type, int32_t amount) {
    PrefsUtil::WriteInt(OwedKeys[static_cast<size_t>(type)], std::max(0, Owed(type) + amount));
}

size_t SignInPayout::inFlight() const {
    // Paid credits stay in the list until the next Pay or SettleAll drops them, so the list's size
    // would count too many.
    return static_cast<size_t>(
        std::count_if(flights_.begin(), flights_.end(), [](const std::shared_ptr<Credit>& c) { return !c->paid; }));
}

bool SignInPayout::AddToBalance(int32_t type, int32_t amount) {
    GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!cards) return false;
    switch (type) {
        case SignInModel::kGold: cards->SetGold(cards->GetGold() + amount); break;
        case SignInModel::kGiftCards: cards->SetAmazon(cards->GetAmazon() + amount); break;
        case SignInModel::kMainCash: cards->SetMainReward(cards->GetMainReward() + static_cast<float>(amount)); break;
        default: return false;
    }
    return true;
}

SignInPayout::Outcome SignInPayout::Pay(int32_t type, int32_t amount, std::optional<engine::Vec2> start) {
    if (!IsKnownKind(type) || amount <= 0) return Outcome::NothingToPay;
    if (!GpCardCtrl::Instance()) {
        LogUtil::LogErrorFormat("{0} no balances run: the reward cannot be paid", tag);
        return Outcome::NoBalances;
    }
    std::erase_if(flights_, [](const std::shared_ptr<Credit>& c) { return c->paid; });
    // Owed first: from here on the reward survives whatever ends the flight.
    AddOwed(type, amount);
    auto credit = std::make_shared<Credit>();
    credit->type = type;
    credit->amount = amount;
    credit->period = period_;
    flights_.push_back(credit);
    // Each kind flies to the counter of the balance it is credited to.
    RewardTransition flight = GameFlowHelper::CreateRewardTransition();
    switch (type) {
        case SignInModel::kGold: flight.SetCredits(amount); break;
        case SignInModel::kGiftCards: flight.SetAmazonCount(static_cast<float>(amount)); break;
        // Main cash is the one kind left here, since unknown kinds were turned away at the top.
        default: flight.SetMainCash(static_cast<float>(amount)); break;
    }
    if (start) flight.SetStartPos(start->x, start->y);
    // The callback holds its own share of the credit and Land is static, so a landing needs
    // neither the list entry nor this object.
    flight.SetDefaultColor().Play([credit] { Land(*credit); });
    return Outcome::Flying;
}

void SignInPayout::SettleAll() {
    // Without balances Land leaves a credit unpaid, so it survives the erase below and can still
    // be settled later.
    for (const std::shared_ptr<Credit>& credit : flights_) Land(*credit);
    std::erase_if(flights_, [](const std::shared_ptr<Credit>& c) { return c->paid; });
}

void SignInPayout::SettleLeftOver() {
    if (!GpCardCtrl::Instance()) return;
    bool settled = false;
    for (int32_t type = 0; static_cast<size_t>(type) < OwedKeys.size(); ++type) {
        const int32_t owed = Owed(type);
        if (owed == 0) continue;
        LogUtil::LogFormat("{0} credits {1} of kind {2} that an earlier run left in the air", tag, owed, type);
        // The whole debt is cleared here because it is credited in one sum; leaving it would
        // credit the same amount again at the next call.
        PrefsUtil::WriteInt(OwedKeys[static_cast<size_t>(type)], 0);
        AddToBalance(type, owed);
        settled = true;
    }
    // Flights still in the air were part of the sums just credited. The new period makes Land
    // treat them as paid; when nothing was owed, the period stays.
    if (settled) ++period_;
}

void SignInPayout::Land(Credit& credit) {
    // A flight of an earlier period was paid with what SettleLeftOver credited.
    if (credit.period != period_) credit.paid = true;
    if (credit.paid) return;
    if (!AddToBalance(credit.type, credit.amount)) {
        LogUtil::LogWarningFormat("{0} a flight ended with no balances running: its reward stays owed", tag);
        return;
    }
    // The debt is lowered only after the balance took the amount, so a failed credit leaves both
    // the flag and the stored debt as they were.
    credit.paid = true;
    AddOwed(credit.type, -credit.amount);
}

}  // namespace ProjectApp
