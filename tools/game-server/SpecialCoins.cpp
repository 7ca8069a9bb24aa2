#include "tools/game-server/SpecialCoins.h"

#include <vector>

namespace ProjectTools {

using namespace ProjectApp::Protocol;

namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;

std::vector<FriendItem> DevelopmentFriends(int32_t count, const std::string& uidPrefix, const std::string& nickPrefix,
                                           SpecCoinRedeenItemType type) {
    std::vector<FriendItem> friends;
    for (int32_t i = 1; i <= count; ++i)
        friends.push_back(FriendItem{uidPrefix + std::to_string(i), nickPrefix + std::to_string(i), std::string(), type});
    return friends;
}

}  // namespace

SpecCoins SpecialCoins::Configuration() {
    SpecCoins coins;
    SpecCoins_PP& pp = coins.PP.emplace();
    pp.switch_max = kSwitchDollars;
    pp.switch_limit = kSwitchDollars;
    pp.day_limit = kDayLimit;
    pp.switch_pre.emplace().friends = kFriendsPerSwitch;
    return coins;
}

SPEC_COIN_records SpecialCoins::Records(const std::string& uid) const {
    const auto it = accounts_.find(uid);
    const int32_t switches = it == accounts_.end() ? 0 : it->second.switches;
    SPEC_COIN_records records;
    SPEC_COIN_records_PP& pp = records.PP.emplace();
    pp.switch_open = true;
    pp.switch_cnt = switches;
    pp.switch_coins = kSwitchDollars * static_cast<float>(switches);
    pp.friend_cnt = kCountedFriends;
    pp.friends = DevelopmentFriends(kCountedFriends, "dev-friend-", "Friend ", SpecCoinRedeenItemType::friend_);
    pp.pre_friend_cnt = kPendingFriends;
    pp.pre_friends = DevelopmentFriends(kPendingFriends, "dev-invited-", "Invited ", SpecCoinRedeenItemType::preFriend);
    return records;
}

SpecialCoins::Account& SpecialCoins::Current(const std::string& uid, int64_t nowSeconds) {
    Account& account = accounts_[uid];
    const int64_t today = nowSeconds / kSecondsPerDay;
    if (account.day != today) {
        account.day = today;
        account.redeemsThatDay = 0;
    }
    return account;
}

std::optional<std::string> SpecialCoins::Refusal(const std::string& uid, const C2S_redeem_spec_coin_data& request,
                                                 double balance, int64_t nowSeconds) {
    if (request.type.value_or("") != "PP" || request.amount != kSwitchDollars) return std::string("BAD REQUEST");
    const Account& account = Current(uid, nowSeconds);
    if (account.redeemsThatDay >= kDayLimit) return std::string("DAY LIMIT");
    if (kCountedFriends - kFriendsPerSwitch * account.switches < kFriendsPerSwitch)
        return std::string("NOT ENOUGH FRIENDS");
    if (balance < kSwitchDollars) return std::string("NOT ENOUGH COINS");
    return std::nullopt;
}

void SpecialCoins::CountSwitch(const std::string& uid, int64_t nowSeconds) {
    Account& account = Current(uid, nowSeconds);
    ++account.switches;
    ++account.redeemsThatDay;
}

}  // namespace ProjectTools
