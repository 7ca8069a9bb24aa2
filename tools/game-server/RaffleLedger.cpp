#include "tools/game-server/RaffleLedger.h"

#include <algorithm>
#include <cmath>

namespace ProjectTools {

using namespace ProjectApp::Protocol;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int32_t kDevelopmentRevealedAt = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

int64_t DayOf(int64_t now) { return now / kSecondsPerDay; }

}  // namespace

void RaffleLedger::FillConf(Conf& conf) {
    conf.shop.emplace(std::vector<RaffleTicket>{{100, 1}, {450, 5}, {800, 10}});
    conf.reward.emplace(std::vector<RaffleReward>{{1, 3, 50, 0.05f}, {2, 3, 20, 0.13f}, {3, kCreditPrize, 500, 0.27f}});
    conf.daily_free = 1;
    conf.sale_rate = 0.05f;
    conf.sale_max = 0.3f;
    conf.ad_cnt = 5;
    conf.ad_wait_time = 30;
}

std::optional<int64_t> RaffleLedger::OfferPrice(const Conf& conf, int32_t index, int32_t purchases) {
    if (!conf.shop || index < 0 || index >= static_cast<int32_t>(conf.shop->size())) return std::nullopt;
    float discount = conf.sale_rate * static_cast<float>(purchases);
    if (conf.sale_max < discount) discount = conf.sale_max;
    return static_cast<int64_t>(std::ceil((1.0 - discount) * (*conf.shop)[static_cast<size_t>(index)].price));
}

std::vector<HistoryInfo> RaffleLedger::DevelopmentHistory() {
    HistoryInfo first;
    first.NO = 1;
    first.name = "Development winner 1";
    first.icon = "";
    first.country = "US";
    first.revealed_time = kDevelopmentRevealedAt - static_cast<int32_t>(kSecondsPerDay);
    first.ticket = 12;
    first.price = 50;
    HistoryInfo second = first;
    second.NO = 2;
    second.name = "Development winner 2";
    second.country = "DE";
    second.revealed_time = kDevelopmentRevealedAt;
    second.ticket = 30;
    return {first, second};
}

RaffleLedger::Account& RaffleLedger::AccountOf(const std::string& uid, const Conf& conf, int64_t now) {
    Account& account = accounts_[uid];
    if (account.adDay != DayOf(now)) {
        account.adDay = DayOf(now);
        account.adsOnDay = 0;
    }
    if (account.revealTime != 0 && now >= account.revealTime) Reveal(account, conf);
    return account;
}

void RaffleLedger::Reveal(Account& account, const Conf& conf) {
    const std::vector<RaffleReward> none;
    const std::vector<RaffleReward>& prizes = conf.reward ? *conf.reward : none;
    const auto won = std::find_if(prizes.begin(), prizes.end(), [](const RaffleReward& r) { return r.number == kWonRank; });
    if (won != prizes.end()) {
        account.waitingPrize = Prize{won->type, won->value};
        account.wonRank = kWonRank;
    }
    HistoryInfo row;
    row.NO = drawNumber_++;
    row.name = "Development winner " + std::to_string(row.NO);
    row.icon = "";
    row.country = "US";
    row.revealed_time = static_cast<int32_t>(account.revealTime);
    row.ticket = account.tickets;
    row.price = prizes.empty() ? 0 : prizes.front().value;
    history_.push_back(row);
    account.tickets = 0;
    account.revealTime = 0;
    account.purchases = {};
}

void RaffleLedger::AddTickets(Account& account, int32_t tickets, int64_t now) {
    account.tickets += tickets;
    if (account.revealTime == 0 && account.tickets >= kPoolTickets) account.revealTime = now + kRevealDelaySeconds;
}

S2C_common_raffle_extra_info_data RaffleLedger::ExtraInfo(const std::string& uid, const Conf& conf, int64_t now) {
    const Account& account = AccountOf(uid, conf, now);
    S2C_common_raffle_extra_info_data d;
    d.now = now;
    d.ticket = account.tickets;
    d.progress = std::min(1.0, static_cast<double>(account.tickets) / kPoolTickets);
    d.reveal_time = account.revealTime;
    d.is_free = account.freeTicketDay == DayOf(now) ? 0 : 1;
    d.last_reward = account.waitingPrize ? 1 : 0;
    d.rank = account.waitingPrize ? account.wonRank : 0;
    if (account.waitingPrize) {
        d.reward_type = account.waitingPrize->rewardType;
        (account.waitingPrize->rewardType == kCreditPrize ? d.credit : d.USDs) = account.waitingPrize->amount;
    }
    Probability& odds = d.probability.emplace();
    const float share = static_cast<float>(account.tickets) / kPoolTickets;
    odds.reward1 = 0.05f * share;
    odds.reward2 = 0.1f * share;
    odds.reward3 = 0.2f * share;
    d.last_ad_buy_time = static_cast<int32_t>(account.lastAdTime);
    d.ad_lefts = std::max(0, conf.ad_cnt - account.adsOnDay);
    d.cur_buy_cnt0 = account.purchases[0];
    d.cur_buy_cnt1 = account.purchases[1];
    d.cur_buy_cnt2 = account.purchases[2];
    return d;
}

std::variant<int64_t, std::string> RaffleLedger::PriceFor(const std::string& uid, const Conf& conf, int32_t index,
                                                          int64_t now) {
    const Account& account = AccountOf(uid, conf, now);
    if (index < 0 || index >= static_cast<int32_t>(account.purchases.size())) return std::string("BAD REQUEST");
    const std::optional<int64_t> price = OfferPrice(conf, index, account.purchases[static_cast<size_t>(index)]);
    if (!price) return std::string("BAD REQUEST");
    if (account.revealTime != 0) return std::string("DRAW CLOSED");
    return *price;
}

void RaffleLedger::RecordPurchase(const std::string& uid, const Conf& conf, int32_t index, int64_t now) {
    Account& account = AccountOf(uid, conf, now);
    if (!conf.shop || index < 0 || index >= static_cast<int32_t>(conf.shop->size())) return;
    ++account.purchases[static_cast<size_t>(index)];
    AddTickets(account, (*conf.shop)[static_cast<size_t>(index)].tickets, now);
}

std::optional<std::string> RaffleLedger::TakeFreeTicket(const std::string& uid, const Conf& conf, bool byVideo,
                                                        int64_t now) {
    Account& account = AccountOf(uid, conf, now);
    if (!byVideo) {
        if (account.freeTicketDay == DayOf(now)) return std::string("ALREADY TAKEN");
        account.freeTicketDay = DayOf(now);
        AddTickets(account, conf.daily_free, now);
        return std::nullopt;
    }
    const bool waited = now >= account.lastAdTime + int64_t{conf.ad_wait_time} * kSecondsPerMinute;
    if (account.adsOnDay >= conf.ad_cnt || !waited) return std::string("NO VIDEO TICKET");
    ++account.adsOnDay;
    account.lastAdTime = now;
    AddTickets(account, 1, now);
    return std::nullopt;
}

std::optional<RaffleLedger::Prize> RaffleLedger::WaitingPrize(const std::string& uid, const Conf& conf, int64_t now) {
    return AccountOf(uid, conf, now).waitingPrize;
}

void RaffleLedger::MarkClaimed(const std::string& uid) {
    const auto it = accounts_.find(uid);
    if (it == accounts_.end()) return;
    it->second.waitingPrize.reset();
    it->second.wonRank = 0;
}

}  // namespace ProjectTools
