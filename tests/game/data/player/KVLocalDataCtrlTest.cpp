/*
 * Checks the controller that keeps the player's local save values in the device's key-value store.
 * Two tables pair each key with its default and a getter, and the tests run them against an empty
 * store, damaged texts and values written behind the controller's back. The controller reads a key
 * from the store at first use and then answers from its cache, so most tests plant stored values
 * before they start it. Restart closes the store and opens the same file again, to show what was
 * really saved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "framework/core/LoginSession.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PrefsKeyConst.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ProjectApp::BlockInfo;
using ProjectApp::FinishSigns;
using ProjectApp::GuideBalance;
using ProjectApp::KVLocalDataCtrl;
using ProjectApp::PrefsKeyConst;

namespace {

class KVLocalDataCtrlTest : public qxtest::FrameworkTest {
protected:
    // The controller stops first, before the base class takes the framework down. The login
    // session is reset because an account set by one test would otherwise still be there in the
    // next.
    ~KVLocalDataCtrlTest() override {
        StopCtrl();
        LoginSession::Reset();
    }

    // Builds and initialises a controller and hands out a reference that is good until StopCtrl. A
    // controller that is still running has to be stopped first, or it would be replaced without
    // its Dispose.
    KVLocalDataCtrl& StartCtrl() {
        ctrl = std::make_shared<KVLocalDataCtrl>();
        ctrl->Init();
        return *ctrl;
    }
    // Can be called when nothing is running, so the destructor and Restart need no check of their
    // own.
    void StopCtrl() {
        if (ctrl) ctrl->Dispose();
        ctrl.reset();
    }
    // A new process on the same device: the store is closed (committing it to
    // its file), the framework starts afresh and a new controller reads the file.
    KVLocalDataCtrl& Restart() {
        // The controller goes before the host whose store it uses, and the old host goes before
        // the new one opens the same folder. References to the old controller or store are dead
        // from here on, so callers go on with the returned one.
        StopCtrl();
        host.reset();
        qxtest::ResetFrameworkState();
        engine::HostOptions options;
        options.persistentDataPath = temp.path() / "persistent";
        options.packagedDataPath = qxtest::SourceAssets();
        host = std::make_unique<engine::Host>(options);
        return StartCtrl();
    }
    // Asks the host on each call, so after Restart it gives the new store.
    engine::KeyValueStore& store() { return host->store(); }

    std::shared_ptr<KVLocalDataCtrl> ctrl;
};

// How the store holds a scalar: booleans share the integer form but use their own two numbers.
enum class Kind { Int, Float, Bool };

// One row for a getter and its default. A double holds any 32-bit integer, float or boolean
// exactly, so a single comparison serves the three kinds.
struct ScalarDefault {
    const char* key;
    Kind kind;
    double value;  // booleans as 1 (true) and 0 (false)
    std::function<double(KVLocalDataCtrl&)> read;
};

// The keys are written out as text instead of using the constants, so a changed constant shows up
// as a failed test. Defaults other than 0 or false deserve attention when a row is edited, such as
// -1 for the two redeem positions, 5 for health, and true for hasFinishLastGame.
const std::vector<ScalarDefault>& ScalarDefaults() {
    static const std::vector<ScalarDefault> rows = {
        {"curSignDay", Kind::Int, 1, [](KVLocalDataCtrl& c) { return c.CurSignDay(); }},
        {"isFinishSignCurDay", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.IsFinishSignCurDay(); }},
        {"amazonReward", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.CurAmazon(); }},
        {"comboCount", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.ComboCount(); }},
        {"firstRedeemId", Kind::Int, -1, [](KVLocalDataCtrl& c) { return c.FirstRedeemId(); }},
        {"goldReward", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.CurGold(); }},
        {"mainReward", Kind::Float, 0, [](KVLocalDataCtrl& c) { return c.CurMainReward(); }},
        {"noThanksThree", Kind::Float, 0, [](KVLocalDataCtrl& c) { return c.NoThanksThree(); }},
        {"noThanksTwo", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.NoThanksTwo(); }},
        {"showInterstitial", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.ShowInterstitial(); }},
        {"showInterstitialTimes", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.ShowInterstitialTimes(); }},
        {"curRewardType", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.CurRewardType(); }},
        {"cardNearType", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.CardNearType(); }},
        {"lastRedeemIndex", Kind::Int, -1, [](KVLocalDataCtrl& c) { return c.LastRedeemIndex(); }},
        {"isRedeem", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.IsRedeem(); }},
        {"isRewardAlmighty", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.IsRewardAlmighty(); }},
        {"exp", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.Exp(); }},
        {"max_score", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.Max_score(); }},
        {"allTimeHighestNumber", Kind::Int, 5, [](KVLocalDataCtrl& c) { return c.AllTimeHighestNumber(); }},
        {"highestNumber", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.HighestNumber(); }},
        {"freeRewardCount", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.FreeRewardCount(); }},
        {"freeRewardOneCount", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.FreeRewardOneCount(); }},
        {"health", Kind::Int, 5, [](KVLocalDataCtrl& c) { return c.Health(); }},
        {"todayRevivalCount", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.TodayRevivalCount(); }},
        {"todayFlyGoldReward", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.TodayFlyGoldReward(); }},
        {"todayRandomChestReward", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.TodayRandomChestReward(); }},
        {"lastGameScore", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.LastGameScore(); }},
        {"lastGameHealth", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.LastGameHealth(); }},
        {"isShowTodayTutorial", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.IsShowTodayTutorial(); }},
        {"guideByDiamond10000", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.GuideByDiamond10000(); }},
        {"isRate", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.IsRate(); }},
        {"neverShowTutorial", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.NeverShowTutorial(); }},
        {"hasFinishLastGame", Kind::Bool, 1, [](KVLocalDataCtrl& c) { return c.HasFinishLastGame(); }},
        {"isFirstVideo", Kind::Bool, 1, [](KVLocalDataCtrl& c) { return c.IsFirstVideo(); }},
        {"isFirstExchange", Kind::Bool, 1, [](KVLocalDataCtrl& c) { return c.IsFirstExchange(); }},
        {"regDay", Kind::Int, 1, [](KVLocalDataCtrl& c) { return c.RegDay(); }},
        {"lastQuitTimeStamp", Kind::Int, 0, [](KVLocalDataCtrl& c) { return c.LastQuitTimeStamp(); }},
        {"adState", Kind::Bool, 0, [](KVLocalDataCtrl& c) { return c.AdState(); }},
    };
    return rows;
}

// Keys whose default is stored as text: the JSON of an object, or the decimal
// text of a 64-bit integer. The read touches the key through its getter.
struct TextDefault {
    // The stored text is compared character by character, so the order of the members and the
    // absence of spaces belong to the format.
    const char* key;
    const char* stored;
    std::function<void(KVLocalDataCtrl&)> read;
};

// The getters return objects of different types, so the functions return nothing and the test
// looks at the text left in the store. The christmasSpinReresh row also checks its value, since it
// is a plain number kept as text.
const std::vector<TextDefault>& TextDefaults() {
    static const std::vector<TextDefault> rows = {
        {"finishSignsList",
         R"([{"day":1,"isFinish":false},{"day":2,"isFinish":false},{"day":3,"isFinish":false},)"
         R"({"day":4,"isFinish":false},{"day":5,"isFinish":false},{"day":6,"isFinish":false},)"
         R"({"day":7,"isFinish":false}])",
         [](KVLocalDataCtrl& c) { c.FinishSignsList(); }},
        {"mainRedeemDataList", "[]", [](KVLocalDataCtrl& c) { c.MainRedeemDataList(); }},
        {"redeemDataList", "[]", [](KVLocalDataCtrl& c) { c.RedeemDataList(); }},
        {"characterRedeemDataList", "[]", [](KVLocalDataCtrl& c) { c.CharacterRedeemDataList(); }},
        {"christmasTaskList", "[]", [](KVLocalDataCtrl& c) { c.ChristmasTaskList(); }},
        {"christmasSpinArray", "[]", [](KVLocalDataCtrl& c) { c.ChristmasSpinArray(); }},
        {"christmasOwedPieces", "[]", [](KVLocalDataCtrl& c) { c.ChristmasOwedPieces(); }},
        {"guideBalance", R"({"guideFinish":false,"guideCount":0})", [](KVLocalDataCtrl& c) { c.guideBalance(); }},
        {"dailyCompleteTaskTimes", "[]", [](KVLocalDataCtrl& c) { c.DailyCompleteTaskTimes(); }},
        {"lastGameBoardInfo", "[]", [](KVLocalDataCtrl& c) { c.LastGameBoardInfo(); }},
        {"propCountDict", "{}", [](KVLocalDataCtrl& c) { c.PropCountDict(); }},
        {"christmasSpinReresh", "0", [](KVLocalDataCtrl& c) { EXPECT_EQ(c.ChristmasSpinReresh(), 0); }},
    };
    return rows;
}

TEST_F(KVLocalDataCtrlTest, TheKeyTablesNameFiftyDistinctKeysOfTheKeyConstants) {
    // A set drops duplicates, so the count reaches 50 only if the 38 scalar keys and the 12 text
    // keys are all different.
    std::set<std::string> keys;
    for (const auto& row : ScalarDefaults()) keys.insert(row.key);
    for (const auto& row : TextDefaults()) keys.insert(row.key);
    EXPECT_EQ(keys.size(), 50u);
    for (const std::string& key : keys) EXPECT_TRUE(PrefsKeyConst::Contains(key)) << key;

    // The 50 keys, two unused names and the eleven keys of other owners.
    EXPECT_EQ(PrefsKeyConst::count, 63u);
    // Pins the stored text of the names that the tables do not cover. The constant's name and its
    // text can differ: App_isNewInstall stands for "isNewInstall".
    const std::pair<const char*, const char*> otherKeys[] = {
        {PrefsKeyConst::rewardCount, "rewardCount"},
        {PrefsKeyConst::propDailyUseDict, "propDailyUseDict"},
        {PrefsKeyConst::App_isNewInstall, "isNewInstall"},
        {PrefsKeyConst::LoginCtrl_operationConfigLocalHash, "LoginCtrl_operationConfigLocalHash"},
        {PrefsKeyConst::LoginCtrl_wssGameConfigLocalHash, "LoginCtrl_wssGameConfigLocalHash"},
        {PrefsKeyConst::LoginCtrl_configLocalUrl, "LoginCtrl_configLocalUrl"},
        {PrefsKeyConst::LoginCtrl_beforeVerName, "LoginCtrl_beforeVerName"},
        {PrefsKeyConst::LoginCtrl_beforeVerCode, "LoginCtrl_beforeVerCode"},
        {PrefsKeyConst::LoginCtrl_localUid, "LoginCtrl_localUid"},
        {PrefsKeyConst::UserSessionCtrl_status, "UserSessionCtrl_status"},
        {PrefsKeyConst::UserSessionCtrl_events, "UserSessionCtrl_events"},
        {PrefsKeyConst::ChannelMgr_sdkChannel, "ChannelMgr_sdkChannel"},
        {PrefsKeyConst::Common_isOpenVibration, "Common_isOpenVibration"},
    };
    // Compares the characters and not the pointers.
    for (const auto& [constant, text] : otherKeys) EXPECT_STREQ(constant, text);
}

TEST_F(KVLocalDataCtrlTest, AnEmptyStoreGivesEveryDefaultAndKeepsItInTheStore) {
    KVLocalDataCtrl& kv = StartCtrl();
    for (const ScalarDefault& row : ScalarDefaults()) {
        SCOPED_TRACE(row.key);
        // The key must not exist before its getter runs; otherwise the check below could not show
        // that the read itself wrote the default.
        ASSERT_FALSE(store().HasKey(row.key));
        EXPECT_EQ(row.read(kv), row.value);
        switch (row.kind) {
            // The fallback 99 is no default in the table, so a key that was not written gives 99
            // and fails. The same holds for the float and boolean checks.
            case Kind::Int: EXPECT_EQ(store().GetInt(row.key, 99), static_cast<int32_t>(row.value)); break;
            case Kind::Float: EXPECT_EQ(store().GetFloat(row.key, 99.0f), static_cast<float>(row.value)); break;
            // True is stored as 1 and false as 2, so a stored false can be told from a key that
            // was never written.
            case Kind::Bool: EXPECT_EQ(store().GetInt(row.key, 99), row.value == 1 ? 1 : 2); break;
        }
    }
    // These rows skip the check for a missing key, because starting the controller already lays
    // out the sign-in list.
    for (const TextDefault& row : TextDefaults()) {
        SCOPED_TRACE(row.key);
        row.read(kv);
        EXPECT_EQ(store().GetString(row.key), row.stored);
    }
    // A missing key is the normal first run and must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(KVLocalDataCtrlTest, BooleansAreStoredAsOneAndTwoAndOnlyOneReadsTrue) {
    // Three stored numbers that the setters would not all produce: 3 and 0 read as false and 1 as
    // true. The 0 also shows that a stored value wins over the default, which is true for
    // hasFinishLastGame.
    store().SetInt("isRate", 3);
    store().SetInt("adState", 1);
    store().SetInt("hasFinishLastGame", 0);
    KVLocalDataCtrl& kv = StartCtrl();
    EXPECT_FALSE(kv.IsRate());
    EXPECT_TRUE(kv.AdState());
    EXPECT_FALSE(kv.HasFinishLastGame());

    kv.SetIsRate(true);
    kv.SetIsFirstVideo(false);
    EXPECT_EQ(store().GetInt("isRate"), 1);
    // False goes into the store as 2, not 0.
    EXPECT_EQ(store().GetInt("isFirstVideo"), 2);
    EXPECT_TRUE(kv.IsRate());
    EXPECT_FALSE(kv.IsFirstVideo());
}

TEST_F(KVLocalDataCtrlTest, ValuesSurviveANewControllerOnTheSameFile) {
    KVLocalDataCtrl& kv = StartCtrl();
    kv.SetHealth(3);
    kv.SetCurGold(-5);  // stored as given: the writers keep their own bounds
    kv.SetCurMainReward(12.5f);
    kv.SetIsRewardAlmighty(true);
    kv.SetChristmasSpinReresh(600);
    kv.SetLastQuitTimeStamp(1767225600);
    // Changes the cached list in place. That alone does not reach the store, which is why the save
    // call follows; the map below works the same way.
    kv.LastGameBoardInfo().push_back(BlockInfo{{2, 3}, 16, 3});
    kv.SaveLastGameBoardInfo();
    kv.PropCountDict()["Hammer"] = 2;
    kv.SavePropCountDict();
    // The counterpart to the saved objects: after the restart this count is back at 0.
    kv.guideBalance().guideCount = 4;  // changed in place, never saved
    kv.FinishSignsList()[0].isFinish = true;
    // Passes the controller its own cached list, which must come through unharmed and be written
    // out, so this works as a save after a change in place.
    kv.SetFinishSignsList(kv.FinishSignsList());
    // The refresh value is kept as decimal text and the quit stamp as an integer. 1767225600 still
    // fits 32 bits, whose largest value is 2147483647.
    EXPECT_EQ(store().GetString("christmasSpinReresh"), "600");
    EXPECT_EQ(store().GetInt("lastQuitTimeStamp"), 1767225600);

    // From here on only the new controller may be used, as kv refers to one that no longer exists.
    KVLocalDataCtrl& again = Restart();
    EXPECT_EQ(again.Health(), 3);
    EXPECT_EQ(again.CurGold(), -5);
    EXPECT_EQ(again.CurMainReward(), 12.5f);
    EXPECT_TRUE(again.IsRewardAlmighty());
    EXPECT_EQ(again.ChristmasSpinReresh(), 600);
    EXPECT_EQ(again.LastQuitTimeStamp(), 1767225600);
    ASSERT_EQ(again.LastGameBoardInfo().size(), 1u);
    EXPECT_EQ(again.LastGameBoardInfo()[0].cell, (BlockInfo::Cell{2, 3}));
    EXPECT_EQ(again.LastGameBoardInfo()[0].number, 16);
    EXPECT_EQ(again.LastGameBoardInfo()[0].type, 3);
    EXPECT_EQ(again.PropCountDict().at("Hammer"), 2);
    EXPECT_EQ(again.guideBalance().guideCount, 0);
    // The whole list survives, with the first day finished and the next still open.
    ASSERT_EQ(again.FinishSignsList().size(), 7u);
    EXPECT_TRUE(again.FinishSignsList()[0].isFinish);
    EXPECT_FALSE(again.FinishSignsList()[1].isFinish);
}

TEST_F(KVLocalDataCtrlTest, TheSaveDataBelongsToTheDeviceNotToTheAccount) {
    LoginSession::SetAccount({"account-a"});
    StartCtrl().SetMax_score(900);
    // The score is written under the first account and then read by a new controller under
    // another.
    KVLocalDataCtrl& again = Restart();
    // Set after the restart, because Restart also clears the framework's state.
    LoginSession::SetAccount({"account-b"});
    EXPECT_EQ(again.Max_score(), 900);
    // The score sits under the bare key, with no account name in it.
    EXPECT_EQ(store().GetInt("max_score"), 900);
}

TEST_F(KVLocalDataCtrlTest, AnObjectChangedInPlaceIsSeenByEveryReaderOfTheRun) {
    KVLocalDataCtrl& kv = StartCtrl();
    std::vector<int32_t>& times = kv.DailyCompleteTaskTimes();
    times.push_back(3);
    // The getter gives the same instance each time, so a caller's change is visible to the next
    // one without a save.
    EXPECT_EQ(&kv.DailyCompleteTaskTimes(), &times);
    // A setter assigns into the cached instance, so the reference stays good.
    kv.SetDailyCompleteTaskTimes({1, 2});
    // The reference was taken before the setter ran and must show the new content. Replacing the
    // cached object instead of assigning into it would leave such references dangling.
    EXPECT_EQ(times, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(store().GetString("dailyCompleteTaskTimes"), "[1,2]");
}

TEST_F(KVLocalDataCtrlTest, ReadsAfterTheFirstComeFromTheCacheAndSettersKeepItTrue) {
    KVLocalDataCtrl& kv = StartCtrl();
    // Set before any read: nothing is cached, so the read takes the store's value.
    kv.SetHealth(3);
    // Overwrites the 3 that the setter stored. The read that follows gives 4, which shows that a
    // setter fills no cache before the first read.
    store().SetInt("health", 4);
    EXPECT_EQ(kv.Health(), 4);
    // Cached now: a change behind the controller's back is not seen...
    store().SetInt("health", 1);
    EXPECT_EQ(kv.Health(), 4);
    // ...while its own setter refreshes the cache.
    kv.SetHealth(2);
    EXPECT_EQ(kv.Health(), 2);
    EXPECT_EQ(store().GetInt("health"), 2);

    // The value kept as text follows the same rule: 600 is set while nothing is cached, the store
    // is changed to 700 and the first read gives 700. After that the setter's 800 is seen at once.
    kv.SetChristmasSpinReresh(600);
    store().SetString("christmasSpinReresh", "700");
    EXPECT_EQ(kv.ChristmasSpinReresh(), 700);
    kv.SetChristmasSpinReresh(800);
    EXPECT_EQ(kv.ChristmasSpinReresh(), 800);
}

struct DamagedRow {
    // The key, the text planted under it, the default text that must replace it, and a read that
    // checks the value the caller gets.
    const char* key;
    const char* stored;
    const char* defaultText;
    std::function<void(KVLocalDataCtrl&)> read;
};

TEST_F(KVLocalDataCtrlTest, AStoredValueThatCannotBeReadGivesItsDefaultAndALoggedError) {
    // The rows fail in different ways: broken JSON, a member of the wrong type, a valid JSON null
    // where a list is expected, and text that is no number. Each must end in the key's default and
    // not in an exception.
    const std::vector<DamagedRow> rows = {
        {"lastGameBoardInfo", R"([{"cell":damaged-board}])", "[]",
         [](KVLocalDataCtrl& c) { EXPECT_TRUE(c.LastGameBoardInfo().empty()); }},
        {"guideBalance", R"({"guideCount":"damaged-guide"})", R"({"guideFinish":false,"guideCount":0})",
         [](KVLocalDataCtrl& c) { EXPECT_EQ(c.guideBalance().guideCount, 0); }},
        {"propCountDict", "", "{}", [](KVLocalDataCtrl& c) { EXPECT_TRUE(c.PropCountDict().empty()); }},
        {"mainRedeemDataList", "null", "[]", [](KVLocalDataCtrl& c) { EXPECT_TRUE(c.MainRedeemDataList().empty()); }},
        {"christmasSpinReresh", "damaged-spin", "0", [](KVLocalDataCtrl& c) { EXPECT_EQ(c.ChristmasSpinReresh(), 0); }},
    };
    // Planted before the controller starts, so that no getter has cached a value yet.
    for (const DamagedRow& row : rows) store().SetString(row.key, row.stored);
    KVLocalDataCtrl& kv = StartCtrl();
    for (const DamagedRow& row : rows) {
        SCOPED_TRACE(row.key);
        // Cleared for each row, so an error logged for an earlier key cannot satisfy this one.
        log.Clear();
        row.read(kv);
        EXPECT_GE(log.Count(engine::LogType::Error, row.key), 1);
        // The damaged text itself never reaches an error line.
        if (std::string(row.stored).size() > 4) {
            // Only longer texts are checked, since a short one such as null could appear in a
            // message for some other reason.
            EXPECT_EQ(log.Count(engine::LogType::Error, row.stored), 0);
        }
        // The default has replaced the damaged text in the store, so a later run does not meet the
        // damage again.
        EXPECT_EQ(store().GetString(row.key), row.defaultText);
        // Logged once: the default written back reads cleanly.
        log.Clear();
        row.read(kv);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

TEST_F(KVLocalDataCtrlTest, TheSpinRefreshErrorLineIsTheOneItsReadersKnow) {
    store().SetString("christmasSpinReresh", "soon");
    KVLocalDataCtrl& kv = StartCtrl();
    EXPECT_EQ(kv.ChristmasSpinReresh(), 0);
    // The wording itself is fixed here, and the line must appear exactly once; the getter still
    // answers 0.
    EXPECT_EQ(log.Count(engine::LogType::Error, "ChristmasSpinReresh is error"), 1);
}

TEST_F(KVLocalDataCtrlTest, InitialisationLaysOutTheSignInDaysOnlyWhenTheListIsEmpty) {
    // There is no instance until a controller has been initialised.
    EXPECT_EQ(KVLocalDataCtrl::Instance(), nullptr);
    // A list of two days is shorter than the usual seven, but it is not empty, so it must be kept
    // as it is, with the finished first day. Filling it up would touch the player's progress.
    store().SetString("finishSignsList", R"([{"day":1,"isFinish":true},{"day":2,"isFinish":false}])");
    KVLocalDataCtrl& kv = StartCtrl();
    EXPECT_EQ(KVLocalDataCtrl::Instance(), &kv);
    ASSERT_EQ(kv.FinishSignsList().size(), 2u);
    EXPECT_TRUE(kv.FinishSignsList()[0].isFinish);

    // Empties the cached list in place and calls the layout step directly, which now builds days 1
    // to 7, none of them finished.
    kv.FinishSignsList().clear();
    kv.InitSignIn();
    ASSERT_EQ(kv.FinishSignsList().size(), 7u);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(kv.FinishSignsList()[i].day, i + 1);
        EXPECT_FALSE(kv.FinishSignsList()[i].isFinish);
    }
    // Stopping also withdraws the shared instance, so code that asks for it afterwards gets null.
    StopCtrl();
    EXPECT_EQ(KVLocalDataCtrl::Instance(), nullptr);
}

TEST_F(KVLocalDataCtrlTest, ADamagedSignInListIsLaidOutAfresh) {
    // The JSON is well formed, but the day is text and not a number. The list counts as
    // unreadable, falls back to empty and is then laid out with seven days, so the player is not
    // left without a sign-in list.
    store().SetString("finishSignsList", "[{\"day\":\"one\"}]");
    KVLocalDataCtrl& kv = StartCtrl();
    EXPECT_EQ(kv.FinishSignsList().size(), 7u);
    EXPECT_GE(log.Count(engine::LogType::Error, "finishSignsList"), 1);
}

TEST_F(KVLocalDataCtrlTest, AQuitStampStoredAsTextIsReadOnceAndKeptAsAnInteger) {
    // refused marks a text that cannot become a 32-bit integer, for which the getter answers 0 and
    // logs an error.
    struct Case {
        const char* stored;
        int32_t read;
        bool refused;
    };
    // The limit is 2147483647: 1767225600 and -5 fit, 4102444800 does not, and the twenty-digit
    // number is too big even for 64 bits. A value out of range must give 0, not a wrapped or
    // cut-off number.
    const Case cases[] = {
        {"1767225600", 1767225600, false},
        {"-5", -5, false},
        {"4102444800", 0, true},  // past 2038: no 32-bit number
        {"99999999999999999999", 0, true},
        {"damaged-stamp", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Ends the controller of the previous row, whose cached stamp would otherwise hide the new
        // text.
        StopCtrl();
        // Replaces the integer that the row before left under this key with text again.
        store().SetString("lastQuitTimeStamp", c.stored);
        log.Clear();
        EXPECT_EQ(StartCtrl().LastQuitTimeStamp(), c.read);
        // Exactly one error for a refused text and none for a good one, as converting a readable
        // stamp is no fault.
        EXPECT_EQ(log.Count(engine::LogType::Error, "lastQuitTimeStamp"), c.refused ? 1 : 0);
        // The stored text must not be quoted in an error line, whether the stamp was refused or
        // not.
        EXPECT_EQ(log.Count(engine::LogType::Error, c.stored), 0);
        // The store now holds the integer, which the next controller reads as such.
        EXPECT_TRUE(store().GetString("lastQuitTimeStamp").empty());
        // The fallback 99 would show a missing integer. A refused stamp is stored as 0, so the
        // damaged text is gone as well.
        EXPECT_EQ(store().GetInt("lastQuitTimeStamp", 99), c.read);
        // A second controller starts with an empty cache, so its read has to come from the store.
        // It must give the same number without any error, which shows that the conversion is
        // needed only once.
        StopCtrl();
        log.Clear();
        EXPECT_EQ(StartCtrl().LastQuitTimeStamp(), c.read);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

}  // namespace
