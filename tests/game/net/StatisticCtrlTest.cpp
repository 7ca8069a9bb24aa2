/*
 * Checks the exact text of the analytics reports that leave the game, in the order in which they
 * are sent. Reports start either from a direct call or from a dispatched message about coins, the
 * scene or the gifts switch, and the fixture's recorder collects the resulting calls until a test
 * takes them. The player information, local data, session and statistics objects work together as
 * in the game, and the session must be running for the reports that pass through it. A last test
 * checks the table of event names by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/AppEventNames.h"
#include "game/net/CurrencyStatHelper.h"
#include "game/net/ExchangeEventData.h"
#include "game/net/GuideEventData.h"
#include "game/net/InfoModel.h"
#include "game/net/ModularEventData.h"
#include "game/net/StatisticCtrl.h"
#include "game/net/UserSessionCtrl.h"
#include "game/net/protocol/LoginMessages.h"
#include "support/TestHost.h"
#include "game/net/AnalyticsFixture.h"

namespace {

using analyticstest::Reports;
using namespace ProjectApp;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
using ZendricCore::PreferencesDispatcher;
using ZendricCore::ValueChange;

// HoldInfo puts these three values into the player information, and the test on personal values
// searches the reports and the log for them.
constexpr const char* kEmail = "player.one@example.com";
constexpr const char* kPhone = "+15550001234";
constexpr const char* kToken = "firebase-token-0xdeadbeef";

// The player information is registered as a model before the controllers start. The statistics
// controller starts last and is disposed first, so the objects it works with are there for its
// whole life.
class StatisticCtrlTest : public analyticstest::AnalyticsTest {
protected:
    StatisticCtrlTest() {
        ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
        local->Init();
        session->Init();
        statistics->Init();
    }
    ~StatisticCtrlTest() override {
        statistics->Dispose();
        session->Dispose();
        local->Dispose();
        // The hooks are static and would otherwise carry a function over into the next test.
        PreferencesMgrHooks::Reset();
    }

    // Player information with the gifts switch as given and a personal section
    // that no report may carry.
    void HoldInfo(bool giftsSwitch) {
        Protocol::S2C_reg_login_data login;
        // The login sections are optional, and emplace both creates the section and hands back a
        // reference to fill in. A section that is never emplaced counts as absent.
        login.basic.emplace().gifts_switch = giftsSwitch;
        Protocol::Personal& personal = login.personal.emplace();
        personal.mobile = kPhone;
        personal.firebase_token = kToken;
        personal.email = kEmail;
        info->ApplyLogin(login);
    }
    // Sends just the change message with the old and new amount; the stored player record is not
    // touched.
    void CoinChange(double from, double to) {
        PreferencesDispatcher<double>::Instance().Dispatch("Preferences_coin", ValueChange<double>(from, to));
    }

    std::shared_ptr<InfoModel> info = std::make_shared<InfoModel>();
    std::shared_ptr<KVLocalDataCtrl> local = std::make_shared<KVLocalDataCtrl>();
    std::shared_ptr<UserSessionCtrl> session = std::make_shared<UserSessionCtrl>();
    std::shared_ptr<StatisticCtrl> statistics = std::make_shared<StatisticCtrl>();
};

TEST_F(StatisticCtrlTest, EachReportReachesTheChannelAndTheCoreSdkWithItsKeysAndPayload) {
    // This number comes back as user_level in both rewarded video rows, which shows that the level
    // is read from the local data and not passed by the caller.
    local->SetHighestNumber(512);
    ExchangeEventData exchange;
    exchange.first = true;
    exchange.order_type = "MainReward";
    exchange.reg_days = 3;
    exchange.order_level = 50;
    exchange.payment = "paypal";
    exchange.order_state = "coin_task";
    GuideEventData guide;
    guide.step = "step1";
    ModularEventData modular;
    modular.modular = "SignIn";

    // The report functions capture the event objects above by reference, so those must outlive the
    // table.
    struct Case {
        const char* name;
        std::function<void()> report;
        Reports expected;
    };
    // Expected texts are compared whole, so the order of the JSON keys counts as much as their
    // values. The PayPal and plain key rows expect two lines, because one call sends the event by
    // two ways: once with the count 1 and once by name alone. The credit spend keeps its sign, so
    // a spend of 30 is reported as -30.
    const Case cases[] = {
        {"rewarded video",
         [] { StatisticCtrl::LogRewardedVideo(VideoRewardType::rewardGoldDouble, true); },
         {R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_rewarded_video",)"
          R"("properties":{"first":true,"user_level":512,"placement_name":"rewardGoldDouble"}})"}},
        {"a later rewarded video of a prop",
         [] { StatisticCtrl::LogRewardedVideo(VideoRewardType::prop, false); },
         {R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_rewarded_video",)"
          R"("properties":{"first":false,"user_level":512,"placement_name":"prop"}})"}},
        {"exchange order",
         [&] { StatisticCtrl::LogCommonEvent(exchange, "quorlantix_exchange_order"); },
         {R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_exchange_order",)"
          R"("properties":{"first":true,"order_type":"MainReward","reg_days":3,"order_level":50,)"
          R"("payment":"paypal","order_state":"coin_task"}})"}},
        {"guide step",
         [&] { StatisticCtrl::LogCommonEvent(guide, "quorlantix_guide"); },
         {R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_guide","properties":{"step":"step1"}})"}},
        {"module use",
         [&] { StatisticCtrl::LogCommonEvent(modular, "quorlantix_modular_use"); },
         {R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_modular_use",)"
          R"("properties":{"modular":"SignIn"}})"}},
        {"PayPal impression", [] { StatisticCtrl::LogPayPalImpression(); },
         {"logUserEvent PayPal_impression 1", "onEvent PayPal_impression"}},
        {"PayPal click", [] { StatisticCtrl::LogPayPalClick(); },
         {"logUserEvent PayPal_click 1", "onEvent PayPal_click"}},
        {"PayPal reward success", [] { StatisticCtrl::LogPayPalRewardSuccess(); },
         {"logUserEvent PayPal_reward_success 1", "onEvent PayPal_reward_success"}},
        {"any key", [] { StatisticCtrl::LogEvent("reward_free"); },
         {"logUserEvent reward_free 1", "onEvent reward_free"}},
        {"level achieved", [] { CurrencyStatHelper::LogLevelAchieved("7"); },
         {R"(logFbEvent fb_mobile_level_achieved {"fb_level":"7"})"}},
        {"credit spend of the player record",
         [] { PreferencesMgrHooks::ReportCurrencySpend("Credit", "Signs", -30); },
         {R"(logFbEvent fb_mobile_spent_credits -30 {"fb_content_id":"Signs","fb_content_type":"Credit"})"}},
    };
    for (const Case& c : cases) {
        // Take hands over the recorded reports and leaves the record empty. This first call drops
        // leftovers, so that a row is compared with its own reports alone.
        Take();
        c.report();
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
}

TEST_F(StatisticCtrlTest, ACoinSpendOf150ReportsMinus150AndAGainReportsNothing) {
    // The amount is the new value less the old one: 350 - 500 = -150.
    CoinChange(500, 350);
    EXPECT_EQ(Take(),
              Reports{R"(logFbEvent fb_mobile_spent_credits -150 {"fb_content_id":"Coin_Null","fb_content_type":"Coin"})"});
    // A rise and an unchanged amount are both sent before the check, since neither may report.
    CoinChange(350, 900);
    CoinChange(900, 900);
    EXPECT_TRUE(Take().empty());

    // With a live controller the next change would report -800. Dispose must also empty the spend
    // hook, as the player record could otherwise still call into a controller that has ended.
    statistics->Dispose();
    CoinChange(900, 100);
    EXPECT_TRUE(Take().empty()) << "a disposed controller hears no spend";
    EXPECT_FALSE(PreferencesMgrHooks::ReportCurrencySpend);
    // Starts the controller again, so that the fixture's destructor disposes a running one as in
    // the other tests.
    statistics->Init();
}

TEST_F(StatisticCtrlTest, TheGiftsSwitchReportInBothStatesAtTheSceneAndAtEachChange) {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{});
    EXPECT_EQ(Take(), (Reports{"logUserStatus PayPal_turn_on 0", "onEventParam PayPal_turn_on 0"}))
        << "no player information reads as off";

    HoldInfo(false);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{});
    EXPECT_EQ(Take(), (Reports{"logUserStatus PayPal_turn_on 0", "onEventParam PayPal_turn_on 0"}));

    for (int i = 0; i < 150; ++i) Frame(0.02f);  // three seconds since start
    // The information is changed before the message goes out, because the message carries no value
    // and the controller reads the switch when it hears of the change.
    HoldInfo(true);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged, Payload{});
    // The duration 3 comes from 150 frames of 0.02 s. Turning on sends the state and four further
    // lines, while turning off below sends the state alone.
    EXPECT_EQ(Take(), (Reports{"logUserStatus PayPal_turn_on 1", "onEventParam PayPal_turn_on 1",
                               "logUserEvent Paypal_homepage 1", "onEvent Paypal_homepage", "onEvent gifts_switch_on",
                               "onEventValue gifts_switch_open_duration 3 1"}));

    HoldInfo(false);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged, Payload{});
    EXPECT_EQ(Take(), (Reports{"logUserStatus PayPal_turn_on 0", "onEventParam PayPal_turn_on 0"}))
        << "turning off is reported too";
}

TEST_F(StatisticCtrlTest, NoReportAndNoLogLineCarriesAPersonalValue) {
    // Set up before anything is reported, so that the log lines of every step below are caught.
    qxtest::LogRecorder log;
    HoldInfo(true);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{});
    StatisticCtrl::LogRewardedVideo(VideoRewardType::rewardMain, true);
    StatisticCtrl::LogPayPalRewardSuccess();
    CoinChange(500, 100);

    Reports all = Take();
    // Without a report the search below would pass without having looked at anything.
    ASSERT_FALSE(all.empty());
    // Reports and log lines go into one list, so both face the same search.
    for (const engine::LogEntry& line : log.Lines()) all.push_back(line.message);
    for (const std::string& text : all) {
        // The number is also searched without its plus sign, which finds it where the sign was cut
        // off or escaped.
        for (const char* personal : {kEmail, kPhone, kToken, "15550001234"}) {
            EXPECT_EQ(text.find(personal), std::string::npos) << text;
        }
    }
}

// Needs no fixture, as it reads nothing but the constant table.
TEST(AppEventNamesTest, TheTableHoldsTheStandardNamesOnceEach) {
    // A set drops duplicates, so equal sizes mean that no name is in the table twice.
    const std::set<std::string_view> distinct(AppEventNames::All.begin(), AppEventNames::All.end());
    EXPECT_EQ(distinct.size(), AppEventNames::All.size());
    EXPECT_EQ(AppEventNames::All.size(), 77u);
    EXPECT_EQ(AppEventNames::All.front(), "fb_mobile_activate_app");
    EXPECT_EQ(AppEventNames::All.back(), "fb_product_applink_windows_phone_app_name");
    // The first five of these names occur in the reports expected further up, so taking one out of
    // the table is noticed here.
    for (const char* used : {"fb_mobile_spent_credits", "fb_mobile_level_achieved", "fb_content_type",
                             "fb_content_id", "fb_level", "_valueToSum", "ad_type", "1", "0"}) {
        EXPECT_TRUE(distinct.contains(used)) << used;
    }
}

}  // namespace
