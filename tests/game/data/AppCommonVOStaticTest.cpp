/*
 * Checks how rows of the AppCommon table replace the process-wide constants of AppCommonVOStatic,
 * from the built-in defaults through conversion by type to the values that are refused. The
 * loading cases hand JSON rows to Load, which resets the framework, writes a packaged client file
 * and has ConfigMgr parse it; the assertions then read the constants and the captured log. The
 * constants outlive such a reset, so one case's override would leak into the next. The fixture
 * therefore copies them at construction and writes them back at destruction, and a test that loads
 * the same key repeatedly also restores them in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "game/data/AppCommonVOModel.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/AppCommonVOStaticKey.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

using namespace ProjectApp;
using engine::LogType;
using ZendricCore::AppSetting;
using ZendricCore::ConfigGroupState;
using ZendricCore::ConfigMgr;

namespace {

// Load gives this text both to AppSetting and to WriteClientConfig, so the version asked for and
// the version on disk agree.
constexpr const char* kVersion = "20220507150813";

// Every constant as it was, put back when the test ends: the constants are
// process-wide and the cases below change them.
struct ConstantsSnapshot {
// The list macro calls this once per constant and yields a member whose initializer reads the
// static, so constructing a snapshot is what takes the copy. A constant added to the list is
// covered without a change here; the trailing parameter swallows the list's further arguments.
#define QX_SNAPSHOT_FIELD_(type, name, ...) type name = AppCommonVOStatic::name;
    QX_APP_COMMON_CONSTANTS(QX_SNAPSHOT_FIELD_)
#undef QX_SNAPSHOT_FIELD_
    void Restore() const {
// The assignments go to the statics and leave the snapshot untouched, so Restore can be const and
// can run many times from the same copy.
#define QX_SNAPSHOT_RESTORE_(type, name, ...) AppCommonVOStatic::name = name;
        QX_APP_COMMON_CONSTANTS(QX_SNAPSHOT_RESTORE_)
#undef QX_SNAPSHOT_RESTORE_
    }
};

// GoogleTest builds a new fixture object for each test, so the snapshot is taken before the test
// body has loaded anything.
class AppCommonVOStaticTest : public qxtest::FrameworkTest {
protected:
    // Restoring here rather than at the end of a test body also covers a body that a failed ASSERT
    // has left early. The snapshot is a member of this class, so it still exists while the
    // destructor body runs.
    ~AppCommonVOStaticTest() override { snapshot.Restore(); }

    // Loads an AppCommon table with these rows as the client tables would,
    // starting from a fresh framework (a restart keeps the constants).
    void Load(const std::string& rows) {
        // The reset comes before the path, the version and the registration, so that these are set
        // up on the fresh state.
        qxtest::ResetFrameworkState();
        const std::filesystem::path packaged = temp.path() / "packaged";
        host->app().packagedDataPath = packaged;
        AppSetting::ClientConfigVersion = kVersion;
        AppSetting::ConfigRollbackEnabled = true;  // the built-in client file stands in for the server's
        // The rows argument must be a complete JSON array with its brackets, because it is pasted
        // in as the value of the "AppCommon" key. The same name registers the model on the next
        // line.
        qxtest::WriteClientConfig(packaged, kVersion, R"({"AppCommon":)" + rows + "}");
        ConfigMgr::Instance().RegisterConfig("AppCommon", AppCommonVOModel::InstancePtr());
        ConfigMgr::Instance().ParseClientConfigs();
        // A failed ASSERT returns from Load alone: the failure is recorded, but the calling test
        // carries on with its next statement.
        ASSERT_EQ(ConfigMgr::Instance().ClientConfigState(), ConfigGroupState::Parsed);
    }

    ConstantsSnapshot snapshot;
};

// Loads no table, so it sees the initial values. This holds in any test order only because the
// other tests of this fixture put the constants back when they end.
TEST_F(AppCommonVOStaticTest, EveryConstantStartsAtItsBuiltInDefault) {
    using S = AppCommonVOStatic;
    EXPECT_EQ(S::InviteReward, 8000);
    EXPECT_FLOAT_EQ(S::SpawnFlyGoldPercent, 0.4f);
    EXPECT_EQ(S::FlyGoldDailyLimits, (std::vector<int>{160000, 80000}));
    EXPECT_EQ(S::EachFlyGoldReward, 1);
    // Vectors of float are compared element by element with plain equality, without the tolerance
    // of EXPECT_FLOAT_EQ. That works here because small whole numbers have an exact float form.
    EXPECT_EQ(S::EachFlyPayPleReward, (std::vector<float>{1, 3}));
    EXPECT_EQ(S::FlyPaypleDailyLimits, (std::vector<float>{500, 250}));
    EXPECT_EQ(S::EachFlyOpenPayple, 1);
    EXPECT_EQ(S::CreditValue, 100000);
    EXPECT_EQ(
        S::ShareContentWhiteList,
        "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} "
        "to Win Cash!");
    EXPECT_EQ(
        S::ShareContentBlackList,
        "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} "
        "to Win Coins!");
    EXPECT_EQ(S::ShareContentPayPalTrial,
              "Come help me get a $1 paypel card. Free Cash Rewards, just on {0}! Then Download and Input My "
              "Referral Code: {1} to Win Cash!");
    EXPECT_EQ(S::PrivacyPolicyLink, "https://www.tormavel.com/quorlantix/privacy-policy.html");
    EXPECT_FLOAT_EQ(S::RandomChestPercent, 1);
    EXPECT_FLOAT_EQ(S::RandomBoxOrPaypal, 1);
    EXPECT_EQ(S::RevivalDailyLimit, 99);
    EXPECT_EQ(S::PropUseDailyLimit, (std::vector<int>{999, 999, 999}));
    EXPECT_EQ(S::PropConsumeCredit, 30000);
    EXPECT_EQ(S::gpCardDayGetCount, 30);
    EXPECT_EQ(S::CanShowInterstitial, 60);
    EXPECT_EQ(S::PercentShowInterstitial, 100);
    EXPECT_EQ(S::CounterShowInterstitial, 1);
    EXPECT_EQ(S::MaxCountInterstitial, 999);
    EXPECT_EQ(S::combo5, 5);
    EXPECT_EQ(S::combo10, 10);
    EXPECT_EQ(S::combo15, 15);
    EXPECT_EQ(S::combo20, 20);
    EXPECT_EQ(S::isOpenInvited, 0);
    EXPECT_EQ(S::bigPPKGiftWeight, 100);
    EXPECT_EQ(S::bigCoinGiftWeight, 0);
    EXPECT_EQ(S::bigCoinGiftStartValue, 5000);
    EXPECT_EQ(S::bigCoinGiftAddValue, 500);
    EXPECT_FLOAT_EQ(S::bigPPKGiftStartValue, 15);
    EXPECT_FLOAT_EQ(S::bigPPKGiftAddValue, 2);
    EXPECT_EQ(S::bigGift1TimeOrGift2Time, 0);
    EXPECT_EQ(S::bigGiftTime1, 50);
    EXPECT_EQ(S::bigGiftTime2, 200);
    EXPECT_EQ(S::bigGiftGetMaxCount, 50);
    EXPECT_EQ(S::IsNeedSignAgain, 0);
    EXPECT_EQ(S::AdClose, 0);
    EXPECT_EQ(S::FreePaypalByNewUser, 1);
    EXPECT_EQ(S::IsSettingCardView, 1);
    EXPECT_FLOAT_EQ(S::blockSpeedFactor, 0.1f);
    EXPECT_EQ(S::isOpenTool, 1);
    EXPECT_FLOAT_EQ(S::isCardReward, 0.95f);
    EXPECT_EQ(S::noADReward, 2);
    EXPECT_FLOAT_EQ(S::haveADReward, 4);
    EXPECT_EQ(S::freeReward, 4);
    EXPECT_FLOAT_EQ(S::noThanksThree, 1.3f);
    EXPECT_EQ(S::noThanksTwo, 3);
    EXPECT_EQ(S::freeRewardOne, 1);
    EXPECT_EQ(S::rewardType, (std::vector<int>{80, 8, 8}));
    EXPECT_EQ(S::showInterstitialAdChoose, 1);
    EXPECT_EQ(S::interstitialAdCount, 1);
    EXPECT_EQ(S::showInterstitialAdCount, 1);
    EXPECT_EQ(S::interstitialAdTime, 50);
    EXPECT_FLOAT_EQ(S::isCardorFragment, 0.95f);
    EXPECT_EQ(S::christmasSpinRefresh, 1);
    EXPECT_FLOAT_EQ(S::itemRewardCount, 2000);
    EXPECT_EQ(S::Vibrate, 30);
    EXPECT_EQ(S::VibrateTime, 100);
    EXPECT_EQ(S::FloaticonAdFly, (std::vector<std::string>{"TH", "VN", "CN"}));
    EXPECT_EQ(S::FloaticonOkSPin, (std::vector<std::string>{"US", "ID", "IN", "MX", "BR", "RU"}));
    EXPECT_EQ(S::WatchAdFlyCount, 0);
    EXPECT_EQ(S::FloaticonWidth, 160);
    EXPECT_EQ(S::FloaticonHeight, 160);
    EXPECT_EQ(S::WatchAdOKCount, 0);

    // The names are the constants' own, in table order.
    EXPECT_STREQ(AppCommonVOStaticKey::combo5, "combo5");
    EXPECT_STREQ(AppCommonVOStaticKey::names.front(), "InviteReward");
    EXPECT_STREQ(AppCommonVOStaticKey::names.back(), "WatchAdOKCount");
}

using Value =
    std::variant<int, float, std::string, std::vector<int>, std::vector<float>, std::vector<std::string>>;

// All the rows go into one table that is loaded once, so a case can affect another only by
// repeating its key. The repeated keys below do this on purpose.
TEST_F(AppCommonVOStaticTest, RowsOverrideByTheConstantsType) {
    struct Case {
        const char* what;
        const char* key;
        const char* staticValue;  // JSON
        // A function rather than a value, since the array is built before Load runs and a stored
        // value would be the old default. It may be null only where expected is empty, as the loop
        // calls it whenever expected holds something.
        Value (*read)();
        std::optional<Value> expected;  // nothing: a later row or no constant decides
    };
    using S = AppCommonVOStatic;
    // A scalar that cannot be read becomes 0 and replaces the default: 2.5 turns combo15 from 15
    // into 0, not into 2. An array that cannot be read leaves the default alone. Variants are
    // equal only if they hold the same type, hence 3.0f and not 3 for a float constant. In the
    // last pair the refused [1.5] leaves 999, 999, 999 and not the 5 of the earlier row, so the
    // earlier row of a repeated key is not applied.
    const Case cases[] = {
        {"int from a number", "combo5", "7", [] { return Value{S::combo5}; }, 7},
        {"int from a text", "combo10", R"("7")", [] { return Value{S::combo10}; }, 7},
        {"int from a decimal", "combo15", "2.5", [] { return Value{S::combo15}; }, 0},
        {"int from a decimal text", "combo20", R"("2.5")", [] { return Value{S::combo20}; }, 0},
        {"int from a word", "RevivalDailyLimit", R"("many")", [] { return Value{S::RevivalDailyLimit}; }, 0},
        {"float from a number", "SpawnFlyGoldPercent", "0.25", [] { return Value{S::SpawnFlyGoldPercent}; },
         0.25f},
        {"float from a text", "blockSpeedFactor", R"("0.12")", [] { return Value{S::blockSpeedFactor}; },
         0.12f},
        {"float from a whole number", "haveADReward", "3", [] { return Value{S::haveADReward}; }, 3.0f},
        {"float from a word", "noThanksThree", R"("x")", [] { return Value{S::noThanksThree}; }, 0.0f},
        {"int array, shorter", "rewardType", "[1, 2]", [] { return Value{S::rewardType}; },
         std::vector<int>{1, 2}},
        {"int array from a text", "FlyGoldDailyLimits", R"("[7, 8]")",
         [] { return Value{S::FlyGoldDailyLimits}; }, std::vector<int>{7, 8}},
        {"float array", "EachFlyPayPleReward", "[1.5, 2]", [] { return Value{S::EachFlyPayPleReward}; },
         std::vector<float>{1.5f, 2.0f}},
        {"text array", "FloaticonAdFly", R"(["AA"])", [] { return Value{S::FloaticonAdFly}; },
         std::vector<std::string>{"AA"}},
        {"text array from a text", "FloaticonOkSPin", R"("[\"BR\"]")",
         [] { return Value{S::FloaticonOkSPin}; }, std::vector<std::string>{"BR"}},
        {"text", "ShareContentWhiteList", R"("Play {0} with {1}")",
         [] { return Value{S::ShareContentWhiteList}; }, std::string("Play {0} with {1}")},
        {"text from a number", "ShareContentBlackList", "12", [] { return Value{S::ShareContentBlackList}; },
         std::string("12")},
        {"repeated key, earlier row", "noADReward", "3", nullptr, std::nullopt},
        {"repeated key, the last row applies", "noADReward", "9", [] { return Value{S::noADReward}; }, 9},
        {"a name of no constant", "NoSuchConstant", "5", nullptr, std::nullopt},
        {"float array from a word: kept", "FlyPaypleDailyLimits", R"("none")",
         [] { return Value{S::FlyPaypleDailyLimits}; }, std::vector<float>{500, 250}},
        {"repeated array key, earlier row", "PropUseDailyLimit", "[5]", nullptr, std::nullopt},
        {"repeated array key, the last row is refused: kept", "PropUseDailyLimit", "[1.5]",
         [] { return Value{S::PropUseDailyLimit}; }, std::vector<int>{999, 999, 999}},
    };
    std::string rows = "[";
    int id = 1;
    for (const auto& c : cases) {
        if (id > 1) rows += ",";
        // The value is pasted in without added quotes, so the case itself decides its JSON type: 7
        // gives a number, while "7" with its own quotes gives a text.
        rows += R"({"id":)" + std::to_string(id++) + R"(,"staticKey":")" + c.key + R"(","staticValue":)" +
                c.staticValue + "}";
    }
    rows += "]";
    Load(rows);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            EXPECT_EQ(c.read(), *c.expected);
        }
    }
    // A constant without a row keeps its value; the array texts that do not
    // parse are named in error lines, the rest of the rows apply all the same.
    EXPECT_EQ(AppCommonVOStatic::InviteReward, 8000);
    // The exact count also shows what stays silent: words and decimals that read as 0, a name of
    // no constant and a repeated key add no error line.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(
        log.Contains("[AppCommonVOStatic]FlyPaypleDailyLimits is not an array of its type, kept: none"));
    EXPECT_TRUE(
        log.Contains("[AppCommonVOStatic]PropUseDailyLimit is not an array of its type, kept: [1.5]"));

    // The table keeps its rows by static key (the last of a repeated one) and no key map.
    const AppCommonVOModel& table = AppCommonVOModel::Instance();
    // Repeated keys are not merged and unknown names are not dropped: the 22 rows carry 20
    // different keys, and all 22 are counted.
    EXPECT_EQ(table.Count(), static_cast<int>(std::size(cases)));
    ASSERT_NE(table.GetVOByStaticKey("noADReward"), nullptr);
    EXPECT_EQ(table.GetVOByStaticKey("noADReward")->staticValue.GetInt64(), 9);
    // Tells whether the table has a row with this key, not whether a constant of that name exists.
    EXPECT_TRUE(table.HasStaticKey("NoSuchConstant"));
    EXPECT_EQ(table.GetStringKeyDict(), nullptr);

    // A restart loads the table again over the values in memory: a constant
    // the new rows leave out keeps the earlier override.
    Load(R"([{"id":1,"staticKey":"combo10","staticValue":11}])");
    EXPECT_EQ(AppCommonVOStatic::combo10, 11);
    // The 7 comes from the first Load; a reset to the built-in default would show 5 here.
    EXPECT_EQ(AppCommonVOStatic::combo5, 7);
}

// The daily cap is element 0 of its list, so {160000, 80000} gives 160000. An empty list has no
// such element, and the cap is then 0.
TEST_F(AppCommonVOStaticTest, DailyCapsOfEmptiedArraysAreZeroWithAnError) {
    EXPECT_EQ(AppCommonVOStatic::FlyGoldDailyLimit(), 160000);
    EXPECT_FLOAT_EQ(AppCommonVOStatic::FlyPaypleDailyLimit(), 500);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // One list is emptied by a JSON array and the other by a text holding one. Both count as valid
    // arrays, so they replace the defaults instead of being refused like the word "none" above.
    Load(R"([{"id":1,"staticKey":"FlyGoldDailyLimits","staticValue":[]},
             {"id":2,"staticKey":"FlyPaypleDailyLimits","staticValue":"[]"}])");
    EXPECT_TRUE(AppCommonVOStatic::FlyGoldDailyLimits.empty());
    EXPECT_EQ(AppCommonVOStatic::FlyGoldDailyLimit(), 0);
    EXPECT_TRUE(
        log.Contains("[AppCommonVOStatic]FlyGoldDailyLimits has no element 0: no flying reward today"));
    EXPECT_FLOAT_EQ(AppCommonVOStatic::FlyPaypleDailyLimit(), 0);
    EXPECT_TRUE(
        log.Contains("[AppCommonVOStatic]FlyPaypleDailyLimits has no element 0: no flying reward today"));
}

// The same keys come back with different values, so each case loads a table of its own; in a
// shared table the last row of a key would decide for all of them.
TEST_F(AppCommonVOStaticTest, ValuesTheReadersCannotUseAreRefused) {
    struct Case {
        const char* key;
        const char* staticValue;
        Value (*read)();
        Value expected;
        const char* refusal;  // null: accepted
    };
    using S = AppCommonVOStatic;
    const std::string kLink = "https://www.tormavel.com/quorlantix/privacy-policy.html";
    const Case cases[] = {
        // combo5 divides the top bar's counter.
        {"combo5", "0", [] { return Value{S::combo5}; }, 5, "[AppCommonVOStatic]combo5 must be at least 1, kept 5"},
        {"combo5", "-3", [] { return Value{S::combo5}; }, 5, "[AppCommonVOStatic]combo5 must be at least 1, kept 5"},
        {"combo5", R"("five")", [] { return Value{S::combo5}; }, 5,
         "[AppCommonVOStatic]combo5 must be at least 1, kept 5"},
        {"combo5", "1", [] { return Value{S::combo5}; }, 1, nullptr},
        {"combo5", "12", [] { return Value{S::combo5}; }, 12, nullptr},
        // Nothing reads PropUseDailyLimit by position: a list of any length replaces the default.
        {"PropUseDailyLimit", "[1, 2]", [] { return Value{S::PropUseDailyLimit}; }, std::vector<int>{1, 2}, nullptr},
        {"PropUseDailyLimit", "[]", [] { return Value{S::PropUseDailyLimit}; }, std::vector<int>{}, nullptr},
        {"PropUseDailyLimit", "[1, 2, 3, 4]", [] { return Value{S::PropUseDailyLimit}; },
         std::vector<int>{1, 2, 3, 4}, nullptr},
        // The privacy link is opened in a browser.
        {"PrivacyPolicyLink", R"("javascript:alert")", [] { return Value{S::PrivacyPolicyLink}; }, kLink,
         "[AppCommonVOStatic]PrivacyPolicyLink is not an https address, kept https://"},
        {"PrivacyPolicyLink", R"("http://example.com/p")", [] { return Value{S::PrivacyPolicyLink}; }, kLink,
         "[AppCommonVOStatic]PrivacyPolicyLink is not an https address"},
        {"PrivacyPolicyLink", R"("https://example.com/a b")", [] { return Value{S::PrivacyPolicyLink}; }, kLink,
         "[AppCommonVOStatic]PrivacyPolicyLink is not an https address"},
        {"PrivacyPolicyLink", R"("https://example.com/privacy")", [] { return Value{S::PrivacyPolicyLink}; },
         std::string("https://example.com/privacy"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.staticValue);
        // Load does not bring the defaults back. Without this, a refused value would keep whatever
        // an earlier accepted case had stored, and the expected default would not match.
        snapshot.Restore();
        // Lines of an earlier case could otherwise satisfy the search for a refusal or spoil the
        // count of zero errors.
        log.Clear();
        Load(std::string(R"([{"id":1,"staticKey":")") + c.key + R"(","staticValue":)" + c.staticValue + "}]");
        EXPECT_EQ(c.read(), c.expected);
        if (c.refusal) {
            EXPECT_TRUE(log.Contains(c.refusal));
        } else {
            EXPECT_EQ(log.Count(LogType::Error), 0);
        }
    }
}

}  // namespace
