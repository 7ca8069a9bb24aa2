#pragma once
// The raffle's module model, registered as "RaffleModel": the payloads of
// the last successful extra-info and history replies, the fixed tables the
// raffle screens read (odds row order, default odds, rule pictures, the
// tickets of a free ticket), and the answers the screens derive from them
// with the login configuration (`Conf`: shop, reward, sale_rate, sale_max,
// ad_wait_time). Nothing is saved; the payloads stay for the whole run.
//
// It also remembers which waiting prize and which free ticket have been
// asked for. The server's extra info keeps reporting a prize (or the free
// ticket) until it has handled the claim, and the raffle screen asks for the
// extra info every 10 seconds; without this memory the result popup would
// come back and claim the same prize again at every close. A claim is
// remembered from its request until an extra info reports no waiting prize,
// and forgotten when the request is refused or fails, so that the prize is
// offered again.
//
// A shop offer costs what its row shows: the price less the offer's
// discount, rounded up (OfferPrice); the buy checks that same amount.
// Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/module/ModuleBases.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/OperationConfig.h"

namespace ProjectApp {

class RaffleModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "RaffleModel";
    static constexpr int kRowCount = 3;

    // For odds row i of the raffle screen, the index into `Conf.reward` it shows.
    static constexpr std::array<int, kRowCount> oddsOrder = {1, 0, 2};
    // The odds shown while no draw has a reveal time.
    static constexpr std::array<float, kRowCount> defaultOdds = {0.05f, 0.13f, 0.27f};
    static constexpr std::array<const char*, 2> ruleImages = {"img_raffleRules1", "img_raffleRules2"};
    // Tickets a free ticket gives.
    static constexpr int freeTicketCount = 1;

    std::optional<Protocol::S2C_common_raffle_extra_info_data> extraInfo;
    std::optional<Protocol::S2C_common_raffle_history_data> historyData;

    // Stores a new extra info; a claim or free ticket that it no longer
    // reports is forgotten.
    void ApplyExtraInfo(const Protocol::S2C_common_raffle_extra_info_data& info);

    // `extraInfo` is present and its `reveal_time` is not 0.
    bool HasRevealTime() const;
    // 0 without `extraInfo`; the default odds while no reveal time; else
    // twice the draw's probability of the prize (single precision); 0 for an
    // index other than 0, 1, 2.
    double GetOdds(int index) const;
    // 0 without `extraInfo` or for an index other than 0, 1, 2; else
    // `sale_rate` times the offer's buy count, at most `sale_max`.
    double GetDiscount(int index) const;
    // Index 0 while video tickets are left and `ad_wait_time` minutes have
    // passed on the server clock since the last one; false without `extraInfo`.
    bool CanGetFreeByAd(int index) const;
    // What offer `index` costs now: ceiling((1 - discount) * price).
    double OfferPrice(int index, const Protocol::RaffleTicket& offer) const;

    // A prize waits (`rank` not 0, `last_reward` 1) that has not been asked for.
    bool IsPrizeWaiting() const;
    // The free ticket waits (`is_free` 1) and has not been asked for.
    bool IsFreeTicketWaiting() const;
    void MarkPrizeClaimed();
    void ForgetPrizeClaim() { claimedPrize_.reset(); }
    bool IsPrizeClaimed() const { return claimedPrize_.has_value(); }
    void MarkFreeTicketTaken() { freeTicketTaken_ = true; }
    void ForgetFreeTicketTaken() { freeTicketTaken_ = false; }

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

private:
    struct Prize {
        int32_t rank = 0;
        int32_t rewardType = 0;
        int32_t credit = 0;
        int32_t usds = 0;
        bool operator==(const Prize&) const = default;
    };
    static std::optional<Prize> WaitingPrizeOf(const Protocol::S2C_common_raffle_extra_info_data& info);

    std::optional<Prize> claimedPrize_;
    bool freeTicketTaken_ = false;
};

}  // namespace ProjectApp
