/*
 * Checks how message ids are numbered, named and looked up, both on the table types themselves and
 * through the IdTables registry, which addresses tables by text. The framework tables go through
 * one shared helper that takes a name's position in a list as its expected id, so the order of
 * those lists is part of the test. Small tables declared here cover what the framework ones lack:
 * a raised base, a literal id, no ids and a clashing table name. Registration goes through static
 * calls on a registry shared by the tests, so they avoid relying on an exact number of registered
 * tables.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/IdTables.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

// A table in the form the game declares its own: counted from the ChannelMsg
// base, with a literal id in the middle that must not move the counter.
#define TEST_CHANNEL_LIKE_IDS(NEXT, FIXED) \
    NEXT(LoginBindToken)                   \
    FIXED(Literal, 777)                    \
    NEXT(Second)
// LoginBindToken becomes 10000 + 1 = 10001, Literal keeps 777, and Second becomes 10002 because
// the counter passes over the literal.
struct TestChannelLikeMsg {
    QX_ID_TABLE(TestChannelLikeMsg, ChannelMsgBase, TEST_CHANNEL_LIKE_IDS)
};

// A table that declares no ids at all.
#define TEST_EMPTY_IDS(NEXT, FIXED)
struct TestEmptyMsg {
    QX_ID_TABLE(TestEmptyMsg, 0, TEST_EMPTY_IDS)
};

// Another table claiming a framework table's name.
#define TEST_IMPOSTOR_IDS(NEXT, FIXED) NEXT(ApplicationQuit)
// The registry goes by the name handed to the macro, not by the struct's own name. With base 100
// this ApplicationQuit would be 101 instead of 2, so a table that got in would show up in a
// lookup.
struct TestImpostorMsg {
    QX_ID_TABLE(AppMsg, 100, TEST_IMPOSTOR_IDS)
};

// Checks a counter-allocated table against the names it must declare, in
// order: ids base + 1, + 2, ..., the counter at the last one, and both lookups.
template <typename Table>
void ExpectCountedTable(const char* tableName, uint32_t base, const std::vector<std::string>& names) {
    SCOPED_TRACE(tableName);
    EXPECT_STREQ(Table::tableName, tableName);
    EXPECT_EQ(Table::base, base);
    // The loop below indexes entries by position in names, so a size mismatch has to stop here.
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Table::idCount, names.size());
    ASSERT_EQ(Table::entries.size(), names.size());
    // Holds only for tables without literal ids, since a literal adds an entry but does not
    // advance the counter.
    EXPECT_EQ(Table::counter, base + names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const uint32_t id = base + 1 + static_cast<uint32_t>(i);
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(Table::entries[i].name, names[i]);
        EXPECT_EQ(Table::entries[i].id, id);
        EXPECT_EQ(Table::IdOf(names[i]), id);
        // NameOf returns null for an unknown id, and comparing a null pointer with a std::string
        // is undefined, so this must stop the helper first.
        ASSERT_NE(Table::NameOf(id), nullptr);
        EXPECT_EQ(Table::NameOf(id), names[i]);
        // The same pair again through the registry, which requires the table to be registered
        // under tableName already.
        EXPECT_EQ(IdTables::IdOf(tableName, names[i]), id);
        EXPECT_EQ(IdTables::QualifiedName(tableName, id), std::string(tableName) + "." + names[i]);
    }
    // Just outside the range, and names that are close but not equal.
    EXPECT_EQ(Table::NameOf(base), nullptr);
    // The first number past the last id, for example 0 + 58 + 1 = 59 for AppMsg.
    EXPECT_EQ(Table::NameOf(base + names.size() + 1), nullptr);
    EXPECT_EQ(Table::IdOf(""), std::nullopt);
    EXPECT_EQ(Table::IdOf("NoSuchId"), std::nullopt);
    EXPECT_EQ(Table::IdOf(names.front() + " "), std::nullopt);
    // front() needs at least one name, so a table without ids cannot go through this helper.
    std::string lower = names.front();
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Table::IdOf(lower), std::nullopt);
}

// Both ends are included: from 24 to 30 gives seven names, Reserved24 to Reserved30.
std::vector<std::string> Numbered(const char* prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Keeps the parts in the order given. Position decides the expected id, so a misplaced part shifts
// the ids of the names after it.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The parts add up to 23 + 7 + 14 + 8 + 6 = 58 names.
TEST(IdTablesTest, AppMsgHoldsFiftyEightIdsInDeclarationOrder) {
    const auto names = Concat({
        {"AppProcessStart",      "ApplicationQuit",      "ApplicationFocusLost", "ApplicationPause",
         "GamePause",            "GameResume",           "AssetsInitDone",       "PermanentAssetsReady",
         "LocalConfigParsed",    "ClientConfigParsed",   "ConfigParseError",     "GlobalStartUpEnd",
         "OpenLoading",          "CloseLoading",         "LaunchProgressText",   "LaunchProgressValue",
         "LaunchProgressComplete", "OpenGameLoading",    "GameLoadingSignal",    "CloseGameLoading",
         "ShowAlert",            "ShowConfirm",          "ShowToast"},
        Numbered("Reserved", 24, 30),
        {"NetworkUnavailable", "SocketConnecting", "SocketOpened", "SocketLost", "SocketClosed", "SocketError",
         "ConnectionLost", "ProtoParseError", "GameSettingsRequest", "LoginStatusChanged", "UIOpened", "UIClosed",
         "UIDisplayed", "UIHidden"},
        Numbered("Reserved", 45, 52),
        {"AppHomeKey", "AppEscapeKey", "SceneReady", "TimeScaleChanged", "RaycastEnabledChanged", "Reserved58"},
    });
    ExpectCountedTable<AppMsg>("AppMsg", 0, names);

    // Fails the build, not the run, if the ids stop being compile-time constants.
    static_assert(AppMsg::AppProcessStart == 1 && AppMsg::Reserved58 == 58);
    // These numbers do not depend on the list above. A name inserted in both the table and the
    // list would pass the helper, but would shift the values here.
    EXPECT_EQ(AppMsg::ApplicationQuit, 2u);
    EXPECT_EQ(AppMsg::ShowToast, 23u);
    EXPECT_EQ(AppMsg::NetworkUnavailable, 31u);
    EXPECT_EQ(AppMsg::LoginStatusChanged, 40u);
    EXPECT_EQ(AppMsg::AppHomeKey, 53u);
    EXPECT_EQ(AppMsg::SceneReady, 55u);
    EXPECT_EQ(AppMsg::TimeScaleChanged, 56u);
    EXPECT_EQ(AppMsg::counter, 58u);
}

TEST(IdTablesTest, MainThreadMsgHoldsTwoIds) {
    ExpectCountedTable<MainThreadMsg>("MainThreadMsg", 0, {"ApplicationFocusGained", "ApplicationResume"});
    EXPECT_EQ(MainThreadMsg::ApplicationResume, 2u);
    // Equal numbers in different tables: the tables, not the numbers, keep them apart.
    EXPECT_EQ(MainThreadMsg::ApplicationResume, AppMsg::ApplicationQuit);
    EXPECT_STREQ(IdTables::NameOf("MainThreadMsg", 2), "ApplicationResume");
    EXPECT_STREQ(IdTables::NameOf("AppMsg", 2), "ApplicationQuit");
}

TEST(IdTablesTest, ChannelRawMsgHoldsTwentyOneIdsAndTheirNativeCallbacks) {
    const auto names = Concat({
        {"ReportError", "SdkChannel", "AccountKitMobile", "LoginBindToken", "ShareSuccess", "NetConnected",
         "NetDisconnected", "SendAdwords", "InterstitialAdClose", "VideoAdLoadStart", "VideoAdLoaded",
         "VideoAdFailToLoad", "VideoAdOpen", "VideoAdClick", "VideoAdRewarded", "VideoAdClosed", "AdEvent"},
        Numbered("Reserved", 18, 21),
    });
    ExpectCountedTable<ChannelRawMsg>("ChannelRawMsg", 0, names);
    EXPECT_EQ(ChannelRawMsg::NetDisconnected, 7u);

    // Fourteen of the 21 ids have a callback; 1, 6, 7 and the reserved 18 to 21 have none.
    const struct {
        const char* callback;
        uint32_t id;
    } callbacks[] = {
        {"onSdkChannel", 2},          {"onAccountKitMobile", 3},  {"onLoginBindToken", 4},
        {"shareSuccess", 5},          {"sendAdwords", 8},         {"onInterstitialAdClose", 9},
        {"onVideoAdLoadStart", 10},   {"onVideoAdLoaded", 11},    {"onVideoAdFaiToLoaded", 12},
        {"onVideoAdOpen", 13},        {"onVideoAdClick", 14},     {"onVideoAdRewarded", 15},
        {"onVideoAdClosed", 16},      {"onAdEvent", 17},
    };
    // Catches a callback added to the table but not to this list, which the loop alone would not
    // notice.
    EXPECT_EQ(ChannelRawMsg::nativeCallbacks.size(), std::size(callbacks));
    for (const auto& c : callbacks) {
        SCOPED_TRACE(c.callback);
        EXPECT_EQ(ChannelRawMsg::IdOfNativeCallback(c.callback), c.id);
    }
    // Its argument decides between ids 6 and 7; the error report has no callback.
    EXPECT_EQ(ChannelRawMsg::IdOfNativeCallback("networkStatusChanged"), std::nullopt);
    // ReportError is a valid id name, but this lookup knows callback names only and does not fall
    // back to ids.
    EXPECT_EQ(ChannelRawMsg::IdOfNativeCallback("ReportError"), std::nullopt);
    // Matching is on the exact text: id 12 is reached only through the spelling in the list above.
    EXPECT_EQ(ChannelRawMsg::IdOfNativeCallback("onVideoAdFailToLoaded"), std::nullopt);
}

TEST(IdTablesTest, GameFormTablesCountFromTheirBaseAndLiteralsKeepTheirValue) {
    // The ChannelMsg range starts above every raw id on the shared dispatcher.
    EXPECT_EQ(ChannelMsgBase, 10000u);
    EXPECT_GT(ChannelMsgBase, ChannelRawMsg::counter);

    EXPECT_EQ(TestChannelLikeMsg::LoginBindToken, 10001u);
    EXPECT_EQ(TestChannelLikeMsg::Literal, 777u);
    EXPECT_EQ(TestChannelLikeMsg::Second, 10002u);
    // The literal counts towards idCount, which is 3, but not towards the counter, which has moved
    // only two steps from 10000.
    EXPECT_EQ(TestChannelLikeMsg::counter, 10002u);
    ASSERT_EQ(TestChannelLikeMsg::idCount, 3u);
    // Entries keep declaration order, here 10001, 777, 10002, so a lookup must not assume that ids
    // ascend.
    EXPECT_STREQ(TestChannelLikeMsg::entries[1].name, "Literal");
    EXPECT_EQ(TestChannelLikeMsg::IdOf("Literal"), 777u);
    EXPECT_STREQ(TestChannelLikeMsg::NameOf(10002), "Second");
    EXPECT_EQ(TestChannelLikeMsg::NameOf(10000), nullptr);

    EXPECT_EQ(TestEmptyMsg::idCount, 0u);
    EXPECT_EQ(TestEmptyMsg::counter, TestEmptyMsg::base);
    EXPECT_EQ(TestEmptyMsg::IdOf("Anything"), std::nullopt);
    EXPECT_EQ(TestEmptyMsg::NameOf(1), nullptr);
}

TEST(IdTablesTest, RegistryResolvesFrameworkTablesByText) {
    const auto names = IdTables::TableNames();
    // A lower bound, because other tables may have been registered by the time this test runs. It
    // also guards the three index accesses below.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "AppMsg");
    EXPECT_EQ(names[1], "MainThreadMsg");
    EXPECT_EQ(names[2], "ChannelRawMsg");

    EXPECT_EQ(IdTables::IdOf("AppMsg.ApplicationQuit"), 2u);
    EXPECT_EQ(IdTables::IdOf("MainThreadMsg.ApplicationResume"), 2u);
    EXPECT_EQ(IdTables::IdOf("ChannelRawMsg.NetDisconnected"), 7u);
    const IdTableInfo* app = IdTables::Find("AppMsg");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->counter, 58u);
    EXPECT_EQ(app->idCount, 58u);

    // Unknown tables, unknown ids, ids of another table, malformed texts.
    for (const char* text : {"", "AppMsg", "AppMsg.", ".ApplicationQuit", "AppMsg.ApplicationQuit.Extra",
                             "NoTable.ApplicationQuit", "AppMsg.ApplicationResume", "appmsg.ApplicationQuit"}) {
        SCOPED_TRACE(text);
        // ApplicationResume is a real id, but of MainThreadMsg, and a table name that differs only
        // in case does not match either.
        EXPECT_EQ(IdTables::IdOf(text), std::nullopt);
    }
    EXPECT_EQ(IdTables::Find("NoTable"), nullptr);
    EXPECT_EQ(IdTables::IdOf("NoTable", "ApplicationQuit"), std::nullopt);
    EXPECT_EQ(IdTables::NameOf("NoTable", 2), nullptr);
    // Counting starts at base + 1, so the base itself, here 0, names nothing.
    EXPECT_EQ(IdTables::NameOf("AppMsg", 0), nullptr);
    EXPECT_EQ(IdTables::NameOf("ChannelRawMsg", 22), nullptr);
    EXPECT_EQ(IdTables::QualifiedName("AppMsg", 59), std::nullopt);
    EXPECT_EQ(IdTables::QualifiedName("NoTable", 1), std::nullopt);
}

TEST(IdTablesTest, RegistryAcceptsGameTablesAndRefusesNameClashes) {
    // Must exist before the first Register call, because the error counts below are totals over
    // this whole test.
    qxtest::LogRecorder log;
    ASSERT_TRUE(IdTables::Register<TestChannelLikeMsg>());
    EXPECT_TRUE(IdTables::Register<TestChannelLikeMsg>());  // again: no change
    EXPECT_EQ(IdTables::IdOf("TestChannelLikeMsg.LoginBindToken"), 10001u);
    EXPECT_EQ(IdTables::QualifiedName("TestChannelLikeMsg", 777), "TestChannelLikeMsg.Literal");
    EXPECT_TRUE(IdTables::Register<TestEmptyMsg>());
    EXPECT_EQ(IdTables::NameOf("TestEmptyMsg", 0), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    // Taken after the accepted tables, so the comparison at the end shows that a refused one
    // leaves neither a new name nor a changed order.
    const auto before = IdTables::TableNames();
    EXPECT_FALSE(IdTables::Register<TestImpostorMsg>());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[IdTables]"), 1);
    EXPECT_FALSE(IdTables::Register(IdTableInfo{}));
    // The recorder is not cleared in between, so the refusal of the default-made descriptor raises
    // the total from 1 to 2.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[IdTables]"), 2);
    EXPECT_EQ(IdTables::TableNames(), before);
    EXPECT_EQ(IdTables::IdOf("AppMsg.ApplicationQuit"), 2u);
}

}  // namespace
