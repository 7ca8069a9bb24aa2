/*
 * Checks the fixed table that ties a screen controller's name to the message ids it hears, in both
 * directions. The expected rows are written out by hand: Find must turn a name into its entry, and
 * HeardBy must turn an id of that entry back into the same object. A miss gives a null pointer
 * either way, and a failed Find also logs one error. The LogRecorder has to exist before the
 * lookups whose messages it counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/defs/ScreenMsgIds.h"
#include "support/TestHost.h"

using namespace ProjectApp;

namespace {

// Copies the ids in their stored order, so they compare with an expected row element by element.
// The braces pick the constructor that takes two iterators, not a list of two ids.
std::vector<uint32_t> ToVector(const ScreenIdList& ids) {
    return {ids.begin(), ids.end()};
}

TEST(ScreenMsgIdsTest, EachControllerHearsItsOpenCloseAndFurtherIds) {
    const struct {
        const char* ctrlName;
        // The first id is the one OpenId() must report, so {3, 10037} expects 3 and {10007, 1, 2}
        // expects 10007.
        std::vector<uint32_t> open;
        uint32_t close;
        std::vector<uint32_t> further;
    } rows[] = {
        {"TopBarUICtrl", {1230001}, 1230002, {1230003}},
        {"GameSettingUICtrl", {1230014}, 1230015, {2230015}},
        {"EncourageUICtrl", {1240001}, 1240002, {}},
        {"ConsumeCoinUICtrl", {300007}, 350007, {}},
        {"CommonWindowUICtrl", {300008}, 300009, {}},
        {"SignInUICtrl", {300021}, 300022, {}},
        {"TitleBarUICtrl", {300023}, 300024, {}},
        {"CommonMaskUICtrl", {300043}, 300044, {}},
        {"FlightItemUICtrl", {300085}, 300067, {300086}},
        {"ChristmasActivityUICtrl", {300069}, 300070, {10080, 10085}},
        {"TipsUICtrl", {10051}, 10052, {300087}},
        {"InterstitialUICtrl", {300088}, 300089, {}},
        {"PassLevelRewardUICtrl", {300104}, 300105, {}},
        {"KvToolsUICtrl", {300192}, 300193, {}},
        {"GuideUICtrl", {300201}, 300202, {300203}},
        {"PaypalRedeemUICtrl", {300204}, 300205, {300218}},
        {"PaypalInputGameIDUICtrl", {300208}, 300209, {}},
        {"PaypalInfoUICtrl", {300210}, 300211, {}},
        {"PaypalDescUICtrl", {300212}, 300213, {}},
        {"PaypalBalanceUICtrl", {300214}, 300215, {}},
        {"PaypalCongratulationsUICtrl", {300216}, 300217, {}},
        {"CharacterBalanceUICtrl", {300219}, 300220, {}},
        {"CharacterDescUICtrl", {300221}, 300222, {}},
        {"CharacterGameIDUICtrl", {300223}, 300224, {}},
        {"CharacterInfoUICtrl", {300225}, 300226, {}},
        {"CharacterRewardUICtrl", {300227}, 300228, {}},
        {"CharactorRedeemUICtrl", {300229}, 300230, {300231}},
        {"RateUICtrl", {300233}, 300234, {}},
        {"PropWindowUICtrl", {300235}, 300236, {}},
        {"DailyTaskUICtrl", {300237}, 300238, {}},
        {"TutorialUICtrl", {300240}, 300241, {}},
        {"RevivalUICtrl", {300242}, 300243, {}},
        {"CongratulationRewardUICtrl", {300247}, 300248, {}},
        {"UpdataUICtrl", {10007, 1, 2}, 10008, {}},
        {"GameLoadingUICtrl", {3, 10037}, 10038, {}},
        {"ReconnectUICtrl", {4, 10005}, 10006, {11001, 11002}},
        {"BroadcastUICtrl", {10001}, 10002, {}},
        {"RaffleUICtrl", {10019}, 10020, {}},
        {"LotteryRankUICtrl", {10021}, 10022, {}},
        {"RaffleRewardPopUICtrl", {10023}, 10024, {}},
        {"LoginUICtrl", {10025}, 10026, {}},
        {"TaskAchievenmentUICtrl", {10027}, 10028, {}},
        {"RewardTrasitionUICtrl", {10029}, 10030, {}},
        {"WakeUpUICtrl", {10031}, 10032, {}},
        {"WakeUpRuleUICtrl", {10033}, 10034, {}},
        {"ActivityUICtrl", {10039}, 10040, {}},
        {"CommonCongratulationUICtrl", {10141}, 10142, {}},
        {"LoadingUICtrl", {10049}, 10050, {}},
        {"WaterMaskUICtrl", {10053}, 10054, {}},
        {"TicketBannerUICtrl", {10055}, 10056, {}},
        {"RaffleRulesUICtrl", {10057}, 10058, {}},
        {"PayPalTrialUICtrl", {10059}, 10060, {}},
        {"PayPalTrialFriendsUICtrl", {10061}, 10062, {}},
        {"GPCardCongratulationUICtrl", {10063}, 10064, {}},
        {"GPCardExchangeUICtrl", {10065}, 10066, {}},
        {"GetVerifyCodeUICtrl", {10067}, 10068, {10071}},
        {"CountryListDialogUICtrl", {10069}, 10070, {}},
        {"VerifyCodeUICtrl", {10072}, 10073, {}},
        {"PPRedeemUICtrl", {10074}, 10075, {}},
        {"RewardTrasitionCloneUICtrl", {10076}, 10077, {}},
        {"RewardTrasitionByIPoneUICtrl", {10078}, 10079, {}},
        {"ItemInfoUICtrl", {10081}, 10082, {}},
        {"ChristmasRewardUICtrl", {10083}, 10084, {}},
        {"MainCardRedeemUICtrl", {10086}, 10087, {10088, 10089, 10090}},
        {"MainCardnputEmailUICtrl", {10091}, 10092, {}},
        {"MainCardPrivacyUICtrl", {10093}, 10094, {}},
    };
    qxtest::LogRecorder log;
    // The loop below finds missing controllers by name, but it takes the size to show one that the
    // table has and the rows lack.
    ASSERT_EQ(ScreenMsgIds::screens.size(), std::size(rows)) << "a controller is missing or extra";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ctrlName);
        const ScreenMsgs* screen = ScreenMsgIds::Find(row.ctrlName);
        // Stops the test on a missing name, since the checks below dereference the pointer.
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(ToVector(screen->openIds), row.open);
        EXPECT_EQ(screen->OpenId(), row.open.front());
        EXPECT_EQ(screen->closeId, row.close);
        EXPECT_EQ(ToVector(screen->furtherIds), row.further);
        // Pointers are compared, so HeardBy must return the very entry Find returned, not an equal
        // copy. It also means an id can belong to just one controller: were 10052 listed under two
        // names, one of the two rows would fail.
        EXPECT_EQ(ScreenMsgIds::HeardBy(row.close), screen);
        for (uint32_t id : row.open) EXPECT_EQ(ScreenMsgIds::HeardBy(id), screen) << id;
        // The ids of a controller need not lie together: 10080 and 10085 must lead to the entry
        // that opens on 300069.
        for (uint32_t id : row.further) EXPECT_EQ(ScreenMsgIds::HeardBy(id), screen) << id;
    }
    // Successful lookups must leave no error in the log.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(ScreenMsgIdsTest, UnknownControllersAndUnheardIds) {
    qxtest::LogRecorder log;
    // Registered names are matched exactly, odd spellings included.
    for (const char* name : {"CharacterRedeemUICtrl", "UpdateUICtrl", "TipsUI", "tipsuictrl", ""}) {
        SCOPED_TRACE(name);
        // Drops the messages of the previous name, so the count of one below belongs to this
        // lookup.
        log.Clear();
        // A near miss is not resolved: the table has CharactorRedeemUICtrl and UpdataUICtrl, and a
        // prefix or another letter case fails too.
        EXPECT_EQ(ScreenMsgIds::Find(name), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error,
                            std::string("[ScreenMsgIds]Find Error: no screen controller named ") + name),
                  1);
    }
    // Sent with no listener, defined but unused, and the start value.
    for (uint32_t id : {300045u, 11003u, 10003u, 10015u, 1230004u, 10000u, 0u}) {
        // Neighbours of heard ids must not match: 1230004 follows TopBarUICtrl's 1230003, and
        // 11003 follows ReconnectUICtrl's 11002.
        EXPECT_EQ(ScreenMsgIds::HeardBy(id), nullptr) << id;
    }
}

}  // namespace
