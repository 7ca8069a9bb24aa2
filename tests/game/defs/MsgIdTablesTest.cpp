/*
 * Pins the ids and names of the message tables. For the two large tables the full id list is built
 * from ranges and compared with the entries as a whole, so a missing, extra or moved id fails;
 * chosen names are then looked up in both directions. Some ids are literals and others are counted
 * upwards from a base. In the tables checked here, counter is the last counted id, whereas idCount
 * is the number of entries, literals and start value included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "game/defs/ChannelMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/defs/RedDotMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/defs/ViewMsg.h"

using namespace ProjectApp;

namespace {

// Appends from..to to a list of values.
void AddRange(std::vector<uint32_t>& values, uint32_t from, uint32_t to) {
    // Both ends are included: 1 to 4 adds four values, equal ends add one, and a start above the
    // end adds none. The end must stay below the largest uint32_t, since v has to pass it for the
    // loop to stop.
    for (uint32_t v = from; v <= to; ++v) values.push_back(v);
}

// Returns the ids in the order of the table's entries. Nothing is sorted, so comparing the result
// with a list checks declaration order as well as values.
template <typename Table>
std::vector<uint32_t> ValuesOf() {
    std::vector<uint32_t> values;
    for (const auto& entry : Table::entries) values.push_back(entry.id);
    return values;
}

// Each id by its name and back, in the table it belongs to.
struct NamedId {
    const char* name;
    uint32_t id;
};
// Looks up each pair in both directions, so a name with the right id still fails if the table
// answers that id with another name. The two traces add the table and the name to a failure,
// because the line inside this helper is the same for every row.
template <typename Table>
void ExpectNamedIds(std::initializer_list<NamedId> ids) {
    SCOPED_TRACE(Table::tableName);
    for (const NamedId& expected : ids) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(Table::IdOf(expected.name), expected.id);
        // NameOf gives a null pointer for an id the table does not hold; EXPECT_STREQ accepts null
        // and reports it as a mismatch.
        EXPECT_STREQ(Table::NameOf(expected.id), expected.name);
    }
}

// The list follows the order of the entries, not the size of the ids: 0 comes after the 300000
// group, and the 11000 ids come before the 10000 ones. An id that keeps its number but moves to
// another place in the table fails here.
TEST(MsgIdTablesTest, UICtrlMsgValuesFollowTheGroupsInDeclarationOrder) {
    std::vector<uint32_t> expected;
    // In-game bars, with the two close-side ids among them.
    AddRange(expected, 1230001, 1230004);
    // A close-side id stands right after the id with the same offset in the paired group: 2230000
    // + 4 follows 1230000 + 4, and in the same way 350007, 350011 and 350013 follow 300007, 300011
    // and 300013.
    expected.push_back(2230004);
    AddRange(expected, 1230005, 1230015);
    expected.push_back(2230015);
    AddRange(expected, 1230016, 1230031);
    AddRange(expected, 1240001, 1240007);
    // Lobby and game screens.
    expected.insert(expected.end(), {300007, 350007});
    AddRange(expected, 300008, 300011);
    expected.push_back(350011);
    AddRange(expected, 300012, 300013);
    expected.push_back(350013);
    // The breaks between these ranges are ids the table does not hold, for example 300014 to
    // 300017.
    AddRange(expected, 300018, 300019);
    AddRange(expected, 300021, 300025);
    AddRange(expected, 300028, 300035);
    AddRange(expected, 300038, 300039);
    AddRange(expected, 300043, 300052);
    AddRange(expected, 300067, 300111);
    AddRange(expected, 300192, 300193);
    AddRange(expected, 300201, 300205);
    AddRange(expected, 300208, 300248);
    expected.push_back(0);  // the start value
    // These four are the counted ids. They fix counter at 4, although far larger literal ids stand
    // before and after them.
    AddRange(expected, 1, 4);
    AddRange(expected, 11000, 11003);
    // Common screens: 10141 and 10142 stand where 10041 and 10042 would.
    AddRange(expected, 10000, 10040);
    expected.insert(expected.end(), {10141, 10142});
    AddRange(expected, 10043, 10080);
    AddRange(expected, 10081, 10094);

    EXPECT_EQ(ValuesOf<UICtrlMsg>(), expected);
    // The groups add up as 40 in-game bar ids, 130 lobby and game ids, 5 for the start value and
    // the counted ids, 4 from 11000 and 95 common ones: 274 entries.
    EXPECT_EQ(UICtrlMsg::idCount, 273u + 1u) << "273 public ids besides the start value";
    EXPECT_STREQ(UICtrlMsg::tableName, "UICtrlMsg");
    EXPECT_EQ(UICtrlMsg::base, 0u);
    EXPECT_EQ(UICtrlMsg::counter, 4u);
    EXPECT_EQ(UICtrlMsg::NameOf(10041), nullptr);
    EXPECT_EQ(UICtrlMsg::NameOf(10042), nullptr);
    // The group bases are never ids.
    for (uint32_t groupBase : {1230000u, 2230000u, 1240000u, 300000u, 350000u}) {
        EXPECT_EQ(UICtrlMsg::NameOf(groupBase), nullptr) << groupBase;
    }
}

// Checks a sample of names from each group. The open and close ids follow no single rule: 1230014
// and 1230015 are neighbours, 300007 and 350007 lie 50000 apart, and CloseFlightItem (300067) is
// below OpenFlightItem (300085). A close id therefore has to be looked up, not worked out from its
// open id.
TEST(MsgIdTablesTest, UICtrlMsgNamesOfEachGroup) {
    ExpectNamedIds<UICtrlMsg>({
        {"OpenTopBar", 1230001},
        {"CloseTopBar", 1230002},
        {"SetTopBarFlag", 1230003},
        {"OpenGameSetting", 1230014},
        {"CloseGameSetting", 1230015},
        {"ShowRestartConfirm", 2230015},
        {"Reserved2230004", 2230004},
        {"Reserved1230031", 1230031},
        {"OpenEncourage", 1240001},
        {"CloseEncourage", 1240002},
        {"Reserved1240007", 1240007},
        {"OpenConsumeCoin", 300007},
        {"CloseConsumeCoin", 350007},
        {"OpenCommonWindow", 300008},
        {"Reserved350011", 350011},
        {"OpenFlightItem", 300085},
        {"CloseFlightItem", 300067},
        {"RestartFlightGiftTimer", 300086},
        {"UpdateTip", 300087},
        {"BackToLobby", 300045},
        {"OpenKvTools", 300192},
        {"OpenPropWindow", 300235},
        {"OpenRevival", 300242},
        {"RefreshCharacterRedeem", 300231},
        {"CloseCongratulationReward", 300248},
        {"StartValue", 0},
        {"OpenUpdatePrompt", 1},
        {"OpenForcedUpdate", 2},
        {"ShowGameLoading", 3},
        {"ShowReconnect", 4},
        {"Reserved11000", 11000},
        {"EnableReconnect", 11001},
        {"DisableReconnect", 11002},
        {"PayPalTrialUpdated", 11003},
        {"OpenBroadcast", 10001},
        {"OpenCheckIn", 10003},
        {"OpenReconnect", 10005},
        {"CloseReconnect", 10006},
        {"OpenUpdate", 10007},
        {"OpenInviteFriends", 10015},
        {"OpenLogin", 10025},
        {"CloseLogin", 10026},
        {"OpenGameLoading", 10037},
        {"CloseGameLoading", 10038},
        {"OpenCommonCongratulation", 10141},
        {"CloseCommonCongratulation", 10142},
        {"ShowTip", 10051},
        {"CloseTip", 10052},
        {"CountrySelected", 10071},
        {"RefreshChristmasTasks", 10080},
        {"OpenItemInfo", 10081},
        {"ShowChristmasReward", 10085},
        {"OpenMainCardRedeem", 10086},
        {"RefreshMainCardList", 10088},
        {"KeepMainCardCloseAction", 10089},
        {"ScrollMainCardListToEnd", 10090},
        {"CloseMainCardPrivacy", 10094},
    });
}

// The literal groups come first in the table and the counted ids 1 to 28 last. The single id 19013
// stands between 190023 and 191000, in declaration order and not by value.
TEST(MsgIdTablesTest, CtrlMsgCountsOneToTwentyEightBesideItsLiteralGroups) {
    std::vector<uint32_t> expected;
    AddRange(expected, 300000, 300024);
    AddRange(expected, 190000, 190023);
    expected.push_back(19013);
    AddRange(expected, 191000, 191013);
    expected.push_back(192000);
    AddRange(expected, 195000, 195009);
    expected.push_back(350000);
    AddRange(expected, 1, 28);
    EXPECT_EQ(ValuesOf<CtrlMsg>(), expected);
    EXPECT_STREQ(CtrlMsg::tableName, "CtrlMsg");
    EXPECT_EQ(CtrlMsg::counter, 28u);
    // 0 and 29 are the neighbours of the counted range, so these two checks close it at both ends.
    EXPECT_EQ(CtrlMsg::NameOf(0), nullptr) << "CtrlMsg has no start-value id";
    EXPECT_EQ(CtrlMsg::NameOf(29), nullptr);

    // Listed in id order without gaps, so the name of an id is at index id - 1: LoginReceived at
    // index 0 is id 1. A name inserted in the middle of the counted ids shifts every later one and
    // fails from that point on.
    const char* counted[] = {
        "LoginReceived",
        "LoginSucceed",
        "LoginMustDelay",
        "LoginDelayOver",
        "ReloginSucceed",
        "PreferencesReady",
        "InfoFirstUpdated",
        "InfoUpdated",
        "PreloadComplete",
        "SceneShown",
        "SceneShownAfter",
        "SceneShownLast",
        "WeakNetworkLogin",
        "OpenNetworkError",
        "NetworkRetryChanged",
        "OfflineDuration",
        "Reserved17",
        "GameDataReady",
        "Reserved19",
        "Reserved20",
        "Reserved21",
        "Reserved22",
        "ServerTimeSet",
        "NetTimersReady",
        "InviteCountChanged",
        "GiftsSwitchChanged",
        "RankCommissionChanged",
        "MainRedeemListChanged",
    };
    // Guards the loop below, whose last pass reads counted[27].
    ASSERT_EQ(std::size(counted), 28u);
    for (uint32_t id = 1; id <= 28; ++id) {
        SCOPED_TRACE(id);
        EXPECT_STREQ(CtrlMsg::NameOf(id), counted[id - 1]);
    }
    // Being usable in a static_assert shows that the ids are compile-time constants, and a wrong
    // value here stops the build before any test runs.
    static_assert(CtrlMsg::LoginReceived == 1 && CtrlMsg::LoginSucceed == 2 &&
                  CtrlMsg::MainRedeemListChanged == 28);

    // Covers names from the literal groups. RefreshMainReward (19013) and UpdatePromptClosed
    // (190013) differ by one digit but are separate messages, so both are listed.
    ExpectNamedIds<CtrlMsg>({
        {"GameFlowBase", 300000},
        {"NewDayStart", 300002},
        {"EnterGame", 300004},
        {"RestartGame", 300005},
        {"RestartGameAfter", 300008},
        {"GoldChanged", 300010},
        {"SetGoldRefreshOnChange", 300011},
        {"MainRewardChanged", 300019},
        {"AmazonChanged", 300023},
        {"TopBarFly", 300024},
        {"NewDay", 190001},
        {"TaskItemAction", 190003},
        {"TasksRefreshed", 190004},
        {"PersonalInfoChanged", 190005},
        {"MobileChanged", 190006},
        {"LocalBroadcast", 190012},
        {"UpdatePromptClosed", 190013},
        {"UpdateScreenClosed", 190014},
        {"RaffleClosed", 190015},
        {"StartStartupPopups", 190020},
        {"LoginDaysChangedNow", 190021},
        {"LoginDaysChanged", 190022},
        {"RebuildTaskGroups", 190023},
        {"RefreshMainReward", 19013},
        {"RaffleOpened", 191001},
        {"RaffleRulesClosed", 191002},
        {"RaffleRefresh", 191003},
        {"RaffleExtraInfo", 191005},
        {"RaffleHistory", 191006},
        {"BuyRaffleTickets", 191007},
        {"RaffleRewardClosed", 191009},
        {"RaffleRewardClosedTicket", 191010},
        {"RequestRaffleData", 191011},
        {"RaffleTimer", 191012},
        {"RequestRaffleHistory", 191013},
        {"GroupBase192000", 192000},
        {"StartupPopupStep2", 195002},
        {"StartupPopupStep3", 195003},
        {"StartupPopupStep4", 195004},
        {"OpenRaffleAtStartup", 195007},
        {"OpenRaffleRules", 195008},
        {"GroupBase350000", 350000},
    });
}

// A start value takes an entry of its own but does not advance the count. ModelMsg holds 0 and
// then 1 to 4, which gives counter 4 and idCount 5; ChannelMsg starts at 10000, so its one counted
// id is 10001 and idCount is 2. GameWorldMsg has no start-value entry, so its idCount is simply
// 6896 - 6876 = 20.
TEST(MsgIdTablesTest, CountedTablesStartAboveTheirBase) {
    ExpectNamedIds<ModelMsg>({
        {"StartValue", 0},
        {"UsdChanged", 1},
        {"CreditChanged", 2},
        {"GPCardCongratulationClosed", 3},
        {"SpecCoinChanged", 4},
    });
    EXPECT_EQ(ModelMsg::counter, 4u);
    EXPECT_EQ(ModelMsg::idCount, 5u);

    ExpectNamedIds<ChannelMsg>({{"StartValue", 10000}, {"LoginBindToken", 10001}});
    EXPECT_EQ(ChannelMsg::base, 10000u);
    EXPECT_EQ(ChannelMsg::counter, 10001u);
    EXPECT_EQ(ChannelMsg::idCount, 2u);

    // The board's table: twenty ids from 6877 to 6896, none at its base 6876.
    EXPECT_EQ(GameWorldMsg::base, 6876u);
    EXPECT_EQ(GameWorldMsg::idCount, 20u);
    EXPECT_EQ(GameWorldMsg::entries.front().id, 6877u);
    EXPECT_EQ(GameWorldMsg::entries.back().id, 6896u);
    EXPECT_EQ(GameWorldMsg::counter, 6896u);
    EXPECT_EQ(GameWorldMsg::NameOf(6876), nullptr);
    EXPECT_EQ(GameWorldMsg::NameOf(6897), nullptr);
    ExpectNamedIds<GameWorldMsg>({
        {"BlockNumberChanged", 6877},
        {"FallFinished", 6878},
        {"BlocksSwapped", 6879},
        {"MergeStepDone", 6881},
        {"MoveSequenceStart", 6882},
        {"MoveSequenceEnd", 6883},
        {"FallStart", 6886},
        {"NewGame", 6888},
        {"ReviveGame", 6889},
        {"BlockMerged", 6891},
        {"ComboStep", 6896},
    });

    // Tables that define no id besides their start value.
    ExpectNamedIds<GameMsg>({{"StartValue", 0}});
    ExpectNamedIds<RedDotMsg>({{"StartValue", 0}});
    ExpectNamedIds<ViewMsg>({{"StartValue", 0}});
    // The start value counts as an entry, so a table without other ids has an idCount of 1, not 0.
    EXPECT_EQ(GameMsg::idCount, 1u);
    EXPECT_EQ(RedDotMsg::idCount, 1u);
    EXPECT_EQ(ViewMsg::idCount, 1u);
    EXPECT_STREQ(ModelMsg::tableName, "ModelMsg");
    EXPECT_STREQ(GameMsg::tableName, "GameMsg");
    EXPECT_STREQ(RedDotMsg::tableName, "RedDotMsg");
    EXPECT_STREQ(ViewMsg::tableName, "ViewMsg");
    EXPECT_STREQ(ChannelMsg::tableName, "ChannelMsg");
}

}  // namespace
