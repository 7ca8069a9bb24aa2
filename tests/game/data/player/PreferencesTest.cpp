#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/json/JsonUtil.h"
#include "game/data/player/Preferences.h"
#include "game/data/player/PreferencesEventKey.h"
#include "game/data/player/PreferencesField.h"

using ProjectApp::NetTimerData;
using ProjectApp::Preferences;
using ProjectApp::TaskReward;
using ZendricCore::JsonUtil;
using ZendricCore::JsonValue;
using ZendricCore::JsonView;
namespace PreferencesField = ProjectApp::PreferencesField;
namespace PreferencesEventKey = ProjectApp::PreferencesEventKey;

namespace {

JsonValue Parse(const std::string& text) {
    std::optional<JsonValue> doc = JsonValue::Parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return doc ? std::move(*doc) : JsonValue();
}

Preferences Read(const std::string& text) {
    std::string error;
    std::optional<Preferences> record = JsonUtil::FromJson<Preferences>(text, &error);
    EXPECT_TRUE(record.has_value()) << error;
    return record ? std::move(*record) : Preferences{};
}

// Every field's key and event key, in declaration order.
const std::vector<std::pair<std::string, std::string>>& FieldKeys() {
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {PreferencesField::data_ver, PreferencesEventKey::data_ver},
        {PreferencesField::date, PreferencesEventKey::date},
        {PreferencesField::lastLoginDays, PreferencesEventKey::lastLoginDays},
        {PreferencesField::offline_timestamp, PreferencesEventKey::offline_timestamp},
        {PreferencesField::acc_credit, PreferencesEventKey::acc_credit},
        {PreferencesField::coin, PreferencesEventKey::coin},
        {PreferencesField::acc_coin, PreferencesEventKey::acc_coin},
        {PreferencesField::_coin, PreferencesEventKey::_coin},
        {PreferencesField::_acc_coin, PreferencesEventKey::_acc_coin},
        {PreferencesField::moduleControlDict, PreferencesEventKey::moduleControlDict},
        {PreferencesField::life, PreferencesEventKey::life},
        {PreferencesField::daily, PreferencesEventKey::daily},
        {PreferencesField::claim_achievements, PreferencesEventKey::claim_achievements},
        {PreferencesField::claim_dailytasks, PreferencesEventKey::claim_dailytasks},
        {PreferencesField::netTimers, PreferencesEventKey::netTimers},
        {PreferencesField::gameStartCount, PreferencesEventKey::gameStartCount},
        {PreferencesField::lastRedeemTitleTime, PreferencesEventKey::lastRedeemTitleTime},
        {PreferencesField::loginGameTodayTimes, PreferencesEventKey::loginGameTodayTimes},
        {PreferencesField::raffleGuide_Game, PreferencesEventKey::raffleGuide_Game},
        {PreferencesField::googlePlayCardID, PreferencesEventKey::googlePlayCardID},
        {PreferencesField::totalGooglePlayCardReward, PreferencesEventKey::totalGooglePlayCardReward},
        {PreferencesField::todayGooglePlayCardRewardCount,
         PreferencesEventKey::todayGooglePlayCardRewardCount},
        {PreferencesField::noADReward, PreferencesEventKey::noADReward},
        {PreferencesField::haveADRewardTwo, PreferencesEventKey::haveADRewardTwo},
        {PreferencesField::haveADRewardThree, PreferencesEventKey::haveADRewardThree},
        {PreferencesField::videoCount, PreferencesEventKey::videoCount},
        {PreferencesField::specCoinRedeemTimes, PreferencesEventKey::specCoinRedeemTimes},
    };
    return keys;
}

}  // namespace

TEST(PreferencesTest, DefaultRecordWritesEveryKeyWithItsDefault) {
    const JsonValue doc = Parse(JsonUtil::ToJson(Preferences{}));
    const JsonView view = doc.view();
    ASSERT_TRUE(view.IsObject());
    ASSERT_EQ(view.size(), 27u);
    for (size_t i = 0; i < FieldKeys().size(); ++i) {
        EXPECT_EQ(view.KeyAt(i), FieldKeys()[i].first) << "member " << i;
    }
    EXPECT_EQ(view.Find("coin").GetDouble(), 500.0);
    EXPECT_EQ(view.Find("acc_coin").GetDouble(), 0.0);
    EXPECT_EQ(view.Find("_coin").GetString(), "0");
    EXPECT_EQ(view.Find("_acc_coin").GetString(), "0");
    EXPECT_EQ(view.Find("date").GetString(), "");
    EXPECT_EQ(view.Find("data_ver").GetInt64(), 0);
    EXPECT_EQ(view.Find("raffleGuide_Game").GetBool(), false);
    for (const char* map :
         {"moduleControlDict", "life", "daily", "claim_achievements", "claim_dailytasks", "netTimers"}) {
        EXPECT_TRUE(view.Find(map).IsObject()) << map;
        EXPECT_EQ(view.Find(map).size(), 0u) << map;
    }
}

TEST(PreferencesTest, RoundTripKeepsEveryValue) {
    Preferences record;
    record.data_ver = 7;
    record.date = "2026-12-30";
    record.coin = 12.5;
    record._coin = "123456789012345678901234567890";
    record.life["merge"] = 4;
    record.claim_achievements["merge"]["10"] = TaskReward(1, 50);
    record.raffleGuide_Game = true;
    record.haveADRewardThree = 0.25f;
    auto timer = std::make_shared<NetTimerData>();
    timer->id = "NetTimer1";
    timer->isLocal = true;
    timer->timeout = 60;
    timer->elapsed = 5;
    record.netTimers[timer->id] = timer;

    const std::string text = JsonUtil::ToJson(record);
    const Preferences back = Read(text);
    EXPECT_EQ(JsonUtil::ToJson(back), text);
    EXPECT_EQ(back.claim_achievements.at("merge").at("10"), TaskReward(1, 50));
    ASSERT_TRUE(back.netTimers.at("NetTimer1"));
    EXPECT_EQ(back.netTimers.at("NetTimer1")->elapsed, 5);

    EXPECT_EQ(JsonUtil::ToJson(Read(JsonUtil::ToJson(Preferences{}))), JsonUtil::ToJson(Preferences{}));
}

TEST(PreferencesTest, ReadingKeepsDefaultsForMissingAndNullKeys) {
    struct Case {
        const char* json;
        double coin;
        std::string bigCoin;
        size_t lifeEntries;
    };
    const Case cases[] = {
        {R"({})", 500.0, "0", 0},
        {R"({"coin":0})", 0.0, "0", 0},
        {R"({"coin":3.5,"_coin":"42"})", 3.5, "42", 0},
        {R"({"life":null})", 500.0, "0", 0},
        {R"({"life":{"a":1,"b":2}})", 500.0, "0", 2},
    };
    for (const Case& c : cases) {
        const Preferences record = Read(c.json);
        EXPECT_EQ(record.coin, c.coin) << c.json;
        EXPECT_EQ(record._coin, c.bigCoin) << c.json;
        EXPECT_EQ(record.life.size(), c.lifeEntries) << c.json;
        EXPECT_EQ(record._acc_coin, "0") << c.json;
    }
}

TEST(PreferencesTest, ClaimedRewardIsKeyedByTheTargetAsDecimalText) {
    Preferences record;
    record.claim_dailytasks["k"][std::to_string(3)] = TaskReward(2, 5);
    const JsonValue doc = Parse(JsonUtil::ToJson(record));
    const JsonView reward = doc.view().Find("claim_dailytasks").Find("k").Find("3");
    ASSERT_TRUE(reward.IsObject());
    EXPECT_EQ(reward.Find("c").GetInt64(), 2);
    EXPECT_EQ(reward.Find("get").GetInt64(), 5);
}

TEST(PreferencesTest, EventKeysArePrefixedFieldKeys) {
    for (const auto& [field, eventKey] : FieldKeys()) {
        EXPECT_EQ(eventKey, "Preferences_" + field);
    }
    EXPECT_EQ(PreferencesEventKey::_coin, "Preferences__coin");
    EXPECT_EQ(PreferencesEventKey::_acc_coin, "Preferences__acc_coin");
    EXPECT_EQ(PreferencesEventKey::specCoinRedeemTimes, "Preferences_specCoinRedeemTimes");
}
