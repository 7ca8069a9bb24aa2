#pragma once
// The development peer's raffle: the raffle part of every login's
// configuration (three shop offers, three prizes, the daily free ticket, the
// discount per purchase and the video tickets) and each account's raffle
// while the peer runs (kept in memory, not in the store: a restart starts
// every raffle afresh).
//
// An account's draw is open (reveal time 0) until it holds kPoolTickets
// tickets; then it closes and is revealed kRevealDelaySeconds later. At its
// reveal the account wins the third prize, which waits to be claimed, the
// draw's first prize goes to a development winner who joins the history,
// and a new open draw starts with no tickets and no purchases.
//
// - A purchase of offer i costs ceiling((1 - d) * price) credits with d =
//   sale_rate * the offer's purchases in this draw, at most sale_max (the
//   client's arithmetic, single precision); it needs an open draw.
// - The free ticket (daily_free tickets) can be taken once a UTC day; a
//   ticket by video needs ad_wait_time minutes since the last one and one of
//   the day's ad_cnt left.
// - A waiting prize is claimed once; a second claim is refused.
// Refusals name their reason as the reply's error text. Runs on the
// server's network thread.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/OperationConfig.h"

namespace ProjectTools {

class RaffleLedger {
public:
    static constexpr int32_t kPoolTickets = 10;
    static constexpr int64_t kRevealDelaySeconds = 120;
    static constexpr int32_t kWonRank = 3;
    static constexpr int32_t kCreditPrize = 2;

    // The raffle fields of the configuration every login carries.
    static void FillConf(ProjectApp::Protocol::Conf& conf);
    // What offer `index` costs after `purchases` purchases; none for an index outside the shop.
    static std::optional<int64_t> OfferPrice(const ProjectApp::Protocol::Conf& conf, int32_t index, int32_t purchases);

    ProjectApp::Protocol::S2C_common_raffle_extra_info_data ExtraInfo(const std::string& uid,
                                                                      const ProjectApp::Protocol::Conf& conf,
                                                                      int64_t now);
    std::vector<ProjectApp::Protocol::HistoryInfo> History() const { return history_; }

    // The price of the offer for the account now, or the error text.
    std::variant<int64_t, std::string> PriceFor(const std::string& uid, const ProjectApp::Protocol::Conf& conf,
                                                int32_t index, int64_t now);
    // The purchase has been paid: its tickets join the account's draw.
    void RecordPurchase(const std::string& uid, const ProjectApp::Protocol::Conf& conf, int32_t index, int64_t now);
    // The free ticket (byVideo false) or a ticket by video; the error text when refused.
    std::optional<std::string> TakeFreeTicket(const std::string& uid, const ProjectApp::Protocol::Conf& conf,
                                              bool byVideo, int64_t now);

    struct Prize {
        int32_t rewardType = 0;
        int32_t amount = 0;
    };
    // The prize that waits to be claimed; none when no prize waits.
    std::optional<Prize> WaitingPrize(const std::string& uid, const ProjectApp::Protocol::Conf& conf, int64_t now);
    // The waiting prize has been paid: it waits no longer.
    void MarkClaimed(const std::string& uid);

private:
    struct Account {
        int32_t tickets = 0;
        int64_t revealTime = 0;
        std::array<int32_t, 3> purchases{};
        int64_t freeTicketDay = -1;
        int64_t adDay = -1;
        int32_t adsOnDay = 0;
        int64_t lastAdTime = 0;
        std::optional<Prize> waitingPrize;
        int32_t wonRank = 0;
    };
    Account& AccountOf(const std::string& uid, const ProjectApp::Protocol::Conf& conf, int64_t now);
    void Reveal(Account& account, const ProjectApp::Protocol::Conf& conf);
    void AddTickets(Account& account, int32_t tickets, int64_t now);

    std::map<std::string, Account, std::less<>> accounts_;
    std::vector<ProjectApp::Protocol::HistoryInfo> history_ = DevelopmentHistory();
    int32_t drawNumber_ = 3;

    static std::vector<ProjectApp::Protocol::HistoryInfo> DevelopmentHistory();
};

}  // namespace ProjectTools
