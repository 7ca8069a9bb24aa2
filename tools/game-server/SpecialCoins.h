#pragma once
// The special coins of the development peer: what the login's configuration
// says of them (a switch is $1 and costs 3 counted friends that no earlier
// switch spent; 5 switches a day), the records "SPEC_COIN_records" carries
// (the offer open, the switches made, 16 development friends counted and 2
// pending), and the redeem of one switch, which the account's balance pays.
//
// The switches made and the day's count live in memory per account while
// the peer runs; the balance is the store's, and a switch is counted only
// once the balance has paid it. Refusals: "BAD REQUEST" (not a
// switch of "PP" dollars), "DAY LIMIT", "NOT ENOUGH FRIENDS", "NOT ENOUGH
// COINS", checked in that order. Network thread only.

#include <cstdint>
#include <map>
#include <string>
#include <optional>

#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/OperationConfig.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectTools {

class SpecialCoins {
public:
    static constexpr float kSwitchDollars = 1;
    static constexpr int32_t kFriendsPerSwitch = 3;
    static constexpr int32_t kDayLimit = 5;
    static constexpr int32_t kCountedFriends = 16;
    static constexpr int32_t kPendingFriends = 2;

    static ProjectApp::Protocol::SpecCoins Configuration();
    ProjectApp::Protocol::SPEC_COIN_records Records(const std::string& uid) const;
    // Why the account cannot redeem the switch now, or none when it can.
    std::optional<std::string> Refusal(const std::string& uid,
                                       const ProjectApp::Protocol::C2S_redeem_spec_coin_data& request,
                                       double balance, int64_t nowSeconds);
    // Counts a switch the balance has paid.
    void CountSwitch(const std::string& uid, int64_t nowSeconds);

private:
    struct Account {
        int32_t switches = 0;
        int64_t day = -1;  // the day (Unix days) the count is of
        int32_t redeemsThatDay = 0;
    };
    // The account's entry with its day's count made current.
    Account& Current(const std::string& uid, int64_t nowSeconds);

    std::map<std::string, Account> accounts_;
};

}  // namespace ProjectTools
