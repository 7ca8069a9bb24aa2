/*
 * Holds the arithmetic, tile order and texts of the special-coin offer as functions of their
 * arguments, without stored state. CanRedeem and FriendsStillNeeded both build on UnspentFriends,
 * so the redeem button and the pending friend's tip follow the same count.
 */
#include "game/features/cashout/specialcoin/SpecCoinRedeemRules.h"

#include <algorithm>
#include <cmath>

#include "framework/util/text/ToText.h"

namespace ProjectApp::SpecCoinRedeemRules {

using Protocol::FriendItem;
using Protocol::SpecCoinRedeenItemType;

std::vector<FriendItem> BuildTiles(const Protocol::SPEC_COIN_records_PP& records) {
    std::vector<FriendItem> tiles;
    tiles.reserve(TileCount);
    const auto add = [&](const std::vector<FriendItem>* from, SpecCoinRedeenItemType type) {
        if (!from) return;
        for (const FriendItem& item : *from) {
            // Counted friends are added first, so pending ones are cut when space runs out: with
            // 20 tiles, 18 friends and 5 pending give 18 and 2.
            if (tiles.size() >= TileCount) return;
            FriendItem& tile = tiles.emplace_back(item);
            // The list an item came from decides its type, whatever type the item carried.
            tile.type = type;
        }
    };
    add(records.friends ? &*records.friends : nullptr, SpecCoinRedeenItemType::friend_);
    add(records.pre_friends ? &*records.pre_friends : nullptr, SpecCoinRedeenItemType::preFriend);
    while (tiles.size() < TileCount) tiles.push_back(FriendItem{{}, {}, {}, SpecCoinRedeenItemType::robot});
    return tiles;
}

int32_t UnspentFriends(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch) {
    // The product is taken in 64 bits so that it cannot overflow. With 7 friends, 5 per switch and
    // 1 switch made, 2 are left.
    const int64_t spent = int64_t{friendsPerSwitch} * records.switch_cnt;
    return static_cast<int32_t>(std::max<int64_t>(0, records.friend_cnt - spent));
}

bool CanRedeem(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch) {
    // A price of 0 must be refused first, as any count would cover it.
    return friendsPerSwitch > 0 && UnspentFriends(records, friendsPerSwitch) >= friendsPerSwitch;
}

bool UnderDailyLimit(int32_t redeemsToday) {
    return redeemsToday < DailyRedeemLimit;
}

int32_t FriendsStillNeeded(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch) {
    // With 2 unspent and a price of 5 this gives 3; a surplus gives 0.
    return std::max(0, friendsPerSwitch - UnspentFriends(records, friendsPerSwitch));
}

std::string NeedFriendsTip(int32_t needed, const std::string& switchText) {
    return "Need " + std::to_string(needed) + " Friend to redeem " + switchText;
}

std::string SwitchMaxText(float switchMax) {
    return "$" + ZendricCore::ToText(switchMax);
}

std::string BalanceText(float balance) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double cents = std::nearbyint(static_cast<double>(balance) * 100.0);
    return "$" + ZendricCore::ToText(cents / 100.0);
}

std::string CashText(float balance) {
    return "You Cash : $" + ZendricCore::ToText(balance);
}

}  // namespace ProjectApp::SpecCoinRedeemRules
