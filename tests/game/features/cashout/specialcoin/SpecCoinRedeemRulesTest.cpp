// The special-coin screen's rules: the 20 tiles, whether a switch can be
// redeemed and how many friends it still needs, the daily limit the player
// is told, and the money texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/cashout/specialcoin/SpecCoinRedeemRules.h"

namespace {

using ProjectApp::Protocol::FriendItem;
using ProjectApp::Protocol::SPEC_COIN_records_PP;
using ProjectApp::Protocol::SpecCoinRedeenItemType;
namespace Rules = ProjectApp::SpecCoinRedeemRules;

// Every friend goes in typed as robot, so the friend_ and preFriend types the tile test expects
// can only have been set by BuildTiles.
std::vector<FriendItem> Friends(int count, const std::string& prefix) {
    std::vector<FriendItem> friends;
    for (int i = 0; i < count; ++i)
        friends.push_back(FriendItem{prefix + std::to_string(i), prefix + std::to_string(i), std::string(),
                                     SpecCoinRedeenItemType::robot});
    return friends;
}

// Counted friends take up to 20 tiles, pending ones get what is left, and empty slots fill the
// rest. 15 counted and 9 pending give 15 + 5 and no empty slot, so four pending friends are
// dropped.
TEST(SpecCoinRedeemRulesTest, TheTilesAreCountedThenPendingFriendsThenEmptySlots) {
    const struct {
        int counted;
        int pending;
        int friendTiles, pendingTiles, emptyTiles;
    } cases[] = {
        {25, 3, 20, 0, 0},
        {20, 0, 20, 0, 0},
        {4, 3, 4, 3, 13},
        {0, 0, 0, 0, 20},
        {15, 9, 15, 5, 0},
        {0, 21, 0, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counted) + " counted, " + std::to_string(c.pending) + " pending");
        SPEC_COIN_records_PP records;
        records.friends = Friends(c.counted, "f");
        records.pre_friends = Friends(c.pending, "p");
        const std::vector<FriendItem> tiles = Rules::BuildTiles(records);
        ASSERT_EQ(tiles.size(), 20u);
        int friendTiles = 0, pendingTiles = 0, emptyTiles = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            // The expected type follows from the position alone. With 4 counted and 3 pending
            // friends, tiles 0 to 3 are friend_, 4 to 6 preFriend and 7 to 19 robot.
            const SpecCoinRedeenItemType expected = static_cast<int>(i) < c.friendTiles ? SpecCoinRedeenItemType::friend_
                                                    : static_cast<int>(i) < c.friendTiles + c.pendingTiles
                                                        ? SpecCoinRedeenItemType::preFriend
                                                        : SpecCoinRedeenItemType::robot;
            EXPECT_EQ(tiles[i].type, expected) << i;
            // A comparison adds 0 or 1, so the three sums count the tiles of each type
            // independently of the order checked above.
            friendTiles += tiles[i].type == SpecCoinRedeenItemType::friend_;
            pendingTiles += tiles[i].type == SpecCoinRedeenItemType::preFriend;
            emptyTiles += tiles[i].type == SpecCoinRedeenItemType::robot;
        }
        EXPECT_EQ(friendTiles, c.friendTiles);
        EXPECT_EQ(pendingTiles, c.pendingTiles);
        EXPECT_EQ(emptyTiles, c.emptyTiles);
        if (c.friendTiles > 0) {
            EXPECT_EQ(tiles[0].nick, "f0");
        }
        if (c.pendingTiles > 0) {
            // The index stays inside the 20 tiles because a pending tile exists only when fewer
            // than 20 are counted. With 25 counted friends it would be 20, one past the end, hence
            // the condition.
            EXPECT_EQ(tiles[static_cast<size_t>(c.friendTiles)].nick, "p0");
        }
    }
    // Without lists every tile is an empty slot.
    const std::vector<FriendItem> none = Rules::BuildTiles(SPEC_COIN_records_PP{});
    EXPECT_EQ(none.size(), 20u);
    EXPECT_EQ(none.back().type, SpecCoinRedeenItemType::robot);
}

// What is left is counted - perSwitch * switches, and the friends still needed are perSwitch less
// that. For 5/4/1 the remainder would be -1, yet 5 and not 6 are needed, so a negative remainder
// counts as zero. A price of 0 allows no redeem and needs no friends.
TEST(SpecCoinRedeemRulesTest, ASwitchIsPaidByFriendsNoEarlierSwitchSpent) {
    const struct {
        int32_t perSwitch, counted, switches;
        bool redeemable;
        int32_t stillNeeded;
    } cases[] = {
        {3, 7, 2, false, 2},  // 7 - 6 = 1 left
        {3, 9, 2, true, 0},
        {3, 6, 2, false, 3},
        {5, 5, 0, true, 0},
        {5, 2, 0, false, 3},
        {5, 3, 0, false, 2},
        {5, 4, 1, false, 5},  // the first switch spent more than are counted now
        {0, 9, 0, false, 0},  // no configuration: no switch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.perSwitch) + "/" + std::to_string(c.counted) + "/" + std::to_string(c.switches));
        SPEC_COIN_records_PP records;
        // Only the two counters are set and the friend lists stay empty, so both rules have to
        // work from the counters.
        records.friend_cnt = c.counted;
        records.switch_cnt = c.switches;
        EXPECT_EQ(Rules::CanRedeem(records, c.perSwitch), c.redeemable);
        EXPECT_EQ(Rules::FriendsStillNeeded(records, c.perSwitch), c.stillNeeded);
    }
    // The amount comes in as finished text with its dollar sign, and the word "Friend" stays
    // singular for 3.
    EXPECT_EQ(Rules::NeedFriendsTip(3, "$1"), "Need 3 Friend to redeem $1");
}

// The argument is the number of redeems already done today: 4 still allows the fifth, while 5
// refuses the sixth.
TEST(SpecCoinRedeemRulesTest, TheFifthRedeemOfTheDayIsTheLastAsThePlayerIsTold) {
    EXPECT_STREQ(Rules::DailyLimitTip, "Only redeem 5 times a day");
    const struct {
        int32_t today;
        bool allowed;
    } cases[] = {{0, true}, {3, true}, {4, true}, {5, false}, {6, false}};
    for (const auto& c : cases) EXPECT_EQ(Rules::UnderDailyLimit(c.today), c.allowed) << c.today;
}

TEST(SpecCoinRedeemRulesTest, TheMoneyTextsRoundOnlyTheBalance) {
    // 0.125 and 0.375 are exact in binary and lie halfway between two cents. They become 0.12 and
    // 0.38, so a tie goes to the even digit. Trailing zeros are dropped, as in $1 and $12.5, and
    // 0.1f must not show the extra digits it has when widened to double.
    const struct {
        float value;
        const char* balance;
        const char* cash;
        const char* switchMax;
    } cases[] = {
        {0.125f, "$0.12", "You Cash : $0.125", "$0.125"},
        {0.375f, "$0.38", "You Cash : $0.375", "$0.375"},
        {1.0f, "$1", "You Cash : $1", "$1"},
        {0.0f, "$0", "You Cash : $0", "$0"},
        {12.5f, "$12.5", "You Cash : $12.5", "$12.5"},
        {0.1f, "$0.1", "You Cash : $0.1", "$0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        EXPECT_EQ(Rules::BalanceText(c.value), c.balance);
        EXPECT_EQ(Rules::CashText(c.value), c.cash);
        EXPECT_EQ(Rules::SwitchMaxText(c.value), c.switchMax);
    }
}

}  // namespace
