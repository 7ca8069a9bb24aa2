/*
 * Turns the last stored extra info into the answers the raffle's rows, popup and controller work
 * from. ApplyExtraInfo replaces that reply and squares the claim memory with it; the getters then
 * compute from the reply, the login configuration and the server clock on each call, so nothing
 * derived can go stale. Before a first reply, odds and discounts are 0 and nothing counts as
 * waiting.
 */
#include "game/features/engagement/raffle/RaffleModel.h"

#include <cmath>

#include "framework/time/TimeMgr.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kVideoOffer = 0;

bool IsRow(int index) { return index >= 0 && index < RaffleModel::kRowCount; }
}  // namespace

void RaffleModel::ApplyExtraInfo(const Protocol::S2C_common_raffle_extra_info_data& info) {
    extraInfo = info;
    const std::optional<Prize> waiting = WaitingPrizeOf(info);
    // The claim survives a reply that repeats the same prize; a difference in one of the four
    // fields makes it a new prize that can be claimed.
    if (!waiting || (claimedPrize_ && *claimedPrize_ != *waiting)) claimedPrize_.reset();
    if (info.is_free != 1) freeTicketTaken_ = false;
}

std::optional<RaffleModel::Prize> RaffleModel::WaitingPrizeOf(
    const Protocol::S2C_common_raffle_extra_info_data& info) {
    if (info.rank == 0 || info.last_reward != 1) return std::nullopt;
    return Prize{info.rank, info.reward_type, info.credit, info.USDs};
}

bool RaffleModel::HasRevealTime() const { return extraInfo && extraInfo->reveal_time != 0; }

double RaffleModel::GetOdds(int index) const {
    if (!extraInfo || !IsRow(index)) return 0;
    if (extraInfo->reveal_time == 0) return defaultOdds[static_cast<size_t>(index)];
    const Protocol::Probability odds = extraInfo->probability.value_or(Protocol::Probability{});
    const float chances[kRowCount] = {odds.reward1, odds.reward2, odds.reward3};
    // A reward2 of 0.125 gives row 1 odds of 0.25, a fraction that the row turns into percent.
    return chances[index] * 2.0f;
}

double RaffleModel::GetDiscount(int index) const {
    if (!extraInfo || !IsRow(index)) return 0;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    if (!conf) return 0;
    const int32_t bought[kRowCount] = {extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1, extraInfo->cur_buy_cnt2};
    const float discount = conf->sale_rate * static_cast<float>(bought[index]);
    // With sale_rate 0.25 and sale_max 0.5, one purchase gives 0.25, while three give 0.75, cut to
    // 0.5.
    return conf->sale_max < discount ? conf->sale_max : discount;
}

bool RaffleModel::CanGetFreeByAd(int index) const {
    if (index != kVideoOffer || !extraInfo || extraInfo->ad_lefts == 0) return false;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    // Widened to 64 bits before multiplying, so a large minute count cannot overflow; without a
    // configuration the wait is 0.
    const int64_t waitSeconds = conf ? int64_t{conf->ad_wait_time} * kSecondsPerMinute : 0;
    return ZendricCore::TimeMgr::Instance().GetServerTimestamp() >= extraInfo->last_ad_buy_time + waitSeconds;
}

double RaffleModel::OfferPrice(int index, const Protocol::RaffleTicket& offer) const {
    // A price of 99 at a discount of 0.25 comes to 74.25, so the offer costs 75.
    return std::ceil((1.0 - GetDiscount(index)) * offer.price);
}

bool RaffleModel::IsPrizeWaiting() const {
    if (!extraInfo) return false;
    const std::optional<Prize> waiting = WaitingPrizeOf(*extraInfo);
    // An empty claim compares unequal to a waiting prize, so an unclaimed one passes.
    return waiting && claimedPrize_ != waiting;
}

bool RaffleModel::IsFreeTicketWaiting() const { return extraInfo && extraInfo->is_free == 1 && !freeTicketTaken_; }

void RaffleModel::MarkPrizeClaimed() {
    if (extraInfo) claimedPrize_ = WaitingPrizeOf(*extraInfo);
}

}  // namespace ProjectApp
