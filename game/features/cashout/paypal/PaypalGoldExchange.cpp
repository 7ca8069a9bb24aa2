#include "game/features/cashout/paypal/PaypalGoldExchange.h"

#include <algorithm>

#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/board/GameFlowHelper.h"
#include "game/features/cashout/GpCardCtrl.h"

namespace ProjectApp {

using ZendricCore::PrefsUtil;

int32_t PaypalGoldExchange::Owed() { return std::max(0, PrefsUtil::ReadInt(OwedKey, 0)); }

void PaypalGoldExchange::AddOwed(int32_t units) { PrefsUtil::WriteInt(OwedKey, std::max(0, Owed() + units)); }

size_t PaypalGoldExchange::inFlight() const {
    return static_cast<size_t>(std::count_if(flights_.begin(), flights_.end(),
                                             [](const std::shared_ptr<Credit>& c) { return !c->paid; }));
}

PaypalGoldExchange::Outcome PaypalGoldExchange::Run(int32_t cost, int32_t gain, std::optional<engine::Vec2> start) {
    GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!cards) {
        ZendricCore::LogUtil::LogErrorFormat("{0} no balances run: nothing exchanged", tag);
        return Outcome::NoBalances;
    }
    if (cards->GetGold() < cost) {
        GameFlowHelper::ShowToast(NotEnoughToast);
        return Outcome::NotEnoughGold;
    }
    std::erase_if(flights_, [](const std::shared_ptr<Credit>& c) { return c->paid; });
    // Owed first: from here on the gain survives whatever ends the flight.
    AddOwed(gain);
    cards->SetGold(cards->GetGold() - cost);
    auto credit = std::make_shared<Credit>();
    credit->gain = gain;
    credit->period = period_;
    flights_.push_back(credit);
    RewardTransition flight = GameFlowHelper::CreateRewardTransition();
    flight.SetSpend(static_cast<float>(gain)).SetAmazonCount(static_cast<float>(gain));
    if (start) flight.SetStartPos(start->x, start->y);
    flight.SetDefaultColor().Play([credit] { Pay(*credit); });
    return Outcome::Started;
}

void PaypalGoldExchange::SettleAll() {
    for (const std::shared_ptr<Credit>& credit : flights_) Pay(*credit);
    std::erase_if(flights_, [](const std::shared_ptr<Credit>& c) { return c->paid; });
}

void PaypalGoldExchange::SettleLeftOver() {
    GpCardCtrl* cards = GpCardCtrl::Instance();
    const int32_t owed = Owed();
    if (!cards || owed == 0) return;
    ZendricCore::LogUtil::LogFormat("{0} credits {1} gift cards of an exchange an earlier run left in the air", tag,
                                    owed);
    PrefsUtil::WriteInt(OwedKey, 0);
    ++period_;
    cards->SetAmazon(cards->GetAmazon() + owed);
}

void PaypalGoldExchange::Pay(Credit& credit) {
    // A flight of an earlier period was paid with what SettleLeftOver credited.
    if (credit.period != period_) credit.paid = true;
    if (credit.paid) return;
    GpCardCtrl* cards = GpCardCtrl::Instance();
    if (!cards) {
        ZendricCore::LogUtil::LogWarningFormat("{0} a flight ended with no balances running: its gift cards stay owed",
                                               tag);
        return;
    }
    credit.paid = true;
    AddOwed(-credit.gain);
    cards->SetAmazon(cards->GetAmazon() + credit.gain);
}

}  // namespace ProjectApp
