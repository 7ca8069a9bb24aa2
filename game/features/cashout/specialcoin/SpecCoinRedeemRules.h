#pragma once
// The rules of the special-coin redeem screen, free of any screen: which
// friend tiles it shows, whether a switch can be redeemed, how many friends a
// switch still needs, and its money texts.
//
// A switch costs `friendsPerSwitch` counted friends that no earlier switch
// spent: friend_cnt - friendsPerSwitch x switch_cnt of them are left.
// The player is told "Only redeem 5 times a day", so the sixth redeem of a
// day is the one refused. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp::SpecCoinRedeemRules {

inline constexpr size_t TileCount = 20;
inline constexpr int32_t DailyRedeemLimit = 5;
inline constexpr const char* DailyLimitTip = "Only redeem 5 times a day";
inline constexpr const char* EmptySlotName = "??????";
inline constexpr const char* PendingLabel = "INVITING";
inline constexpr const char* InviteLabel = "INVITE";

// 20 tiles: the counted friends (at most 20), then pending friends while
// there is room, then empty slots; each marked with its kind.
std::vector<Protocol::FriendItem> BuildTiles(const Protocol::SPEC_COIN_records_PP& records);

// The counted friends no switch has spent yet (never below 0).
int32_t UnspentFriends(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch);
// Whether the unspent friends pay for one more switch (never with 0 friends a switch).
bool CanRedeem(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch);
// Whether today's redeems leave room for one more.
bool UnderDailyLimit(int32_t redeemsToday);
// The friends one more switch still needs; 0 when it needs none.
int32_t FriendsStillNeeded(const Protocol::SPEC_COIN_records_PP& records, int32_t friendsPerSwitch);
// "Need 3 Friend to redeem $1".
std::string NeedFriendsTip(int32_t needed, const std::string& switchText);

// "$" and the switch's dollars, as short as reads back the same ("$1", "$0.5").
std::string SwitchMaxText(float switchMax);
// "$" and the balance rounded to cents, a half cent going to the even one ("$0.12" for 0.125).
std::string BalanceText(float balance);
// "You Cash : $" and the balance as it is ("You Cash : $0.125").
std::string CashText(float balance);

}  // namespace ProjectApp::SpecCoinRedeemRules
