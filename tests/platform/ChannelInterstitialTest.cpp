#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChannelAdsFixture.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"
#include "platform/InterstitialCallback.h"

namespace {

using engine::NativeArgs;
using ZendricCore::ChannelRawMsg;
using ZendricCore::Payload;
using ZendricPlugin::ChannelMgr;
using ZendricPlugin::InterstitialCallback;

class ChannelInterstitialTest : public qxtest::ChannelAdsFixture {
protected:
    ChannelInterstitialTest() {
        // The ad stays up until a case posts its close.
        Answer("showInterstitialAd", engine::NativeValue{});
        ZendricCore::UICtrlDispatcher::Instance().AddListener(
            300088, ZendricCore::Action<const Payload&>([this](const Payload& payload) {
                if (const auto* data = ZendricCore::PayloadAs<InterstitialCallback>(payload)) {
                    countdowns.push_back(*data);
                }
            }));
    }

    // Requests the default interstitial; the answer, when one came at once.
    // Later answers of the request land in `answers`.
    std::optional<bool> Request() {
        const size_t before = answers.size();
        ChannelMgr::Instance().ShowInterstitial(
            ChannelMgr::ResultCallback([this](bool r) { answers.push_back(r); }));
        return answers.size() > before ? std::optional<bool>(answers.back()) : std::nullopt;
    }

    // Requests one, lets the countdown end and the ad close.
    void ShowOne() {
        ASSERT_EQ(Request(), std::nullopt);
        ASSERT_FALSE(countdowns.empty());
        countdowns.back().action();
        PostRaw(ChannelRawMsg::InterstitialAdClose);
    }

    std::vector<InterstitialCallback> countdowns;
    std::vector<bool> answers;
};

TEST_F(ChannelInterstitialTest, ThePassedGatesOpenTheCountdownWhichShowsTheAdAnsweredOnItsClose) {
    ChannelMgr::Instance().ShowInterstitial(
        ChannelMgr::ResultCallback([this](bool r) { answers.push_back(r); }));
    ASSERT_EQ(countdowns.size(), 1u);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Calls("showInterstitialAd"), 0);

    countdowns[0].action();
    EXPECT_EQ(ArgsOf("showInterstitialAd"),
              (std::vector<NativeArgs>{{std::string("Interstitial_fs_close")}}));
    EXPECT_EQ(ArgsOf("onEvent"), (std::vector<NativeArgs>{{std::string("interstitial_ad_show")}}));
    EXPECT_EQ(ChannelMgr::Instance().InterstitialRequestCount(), 1);
    EXPECT_TRUE(answers.empty());

    PostRaw(ChannelRawMsg::InterstitialAdClose);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(ChannelMgr::Instance().InterstitialRequestCount(), 0);
}

TEST_F(ChannelInterstitialTest, AShownInterstitialIsReportedOnceUnderTheNewUsersNameOrNotWithoutALoginModel) {
    const struct {
        const char* label;
        std::optional<bool> newUser;
        std::vector<NativeArgs> reported;
    } cases[] = {
        {"a returning player", false, {{std::string("interstitial_ad_show")}}},
        {"a new player", true, {{std::string("new_user_interstitial_ad_show")}}},
        {"no login model yet", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        native->ClearCalls();
        newUser = c.newUser;
        ChannelMgr::Instance().ShowInterstitialNow("Interstitial_fs_close", {});
        EXPECT_EQ(ArgsOf("onEvent"), c.reported);
        PostRaw(ChannelRawMsg::InterstitialAdClose);
    }
}

TEST_F(ChannelInterstitialTest, TheGatesAreTestedInOrderAndTheFirstFailureEndsTheTest) {
    // Each case fails at one gate and would fail every later one as well; what
    // was asked shows where the test stopped.
    struct Case {
        const char* label;
        bool cooling;
        int32_t percent;
        bool ready;
        int32_t counter;
        bool drewChance;
        bool askedReady;
        bool askedScreen;
    };
    const Case cases[] = {
        {"cooldown running", true, 0, false, 5, false, false, false},
        {"chance not drawn", false, 0, false, 5, true, false, false},
        {"default placement not ready", false, 100, false, 5, true, true, false},
        {"too few requests", false, 100, true, 5, true, true, false},
        {"countdown screen open", false, 100, true, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (ChannelMgr::HasInstance()) ChannelMgr::Instance().Dispose();
        ChannelMgr::Instance().Init();
        settings = {};
        Answer("isPreLoadIntersititialAd", true);
        if (c.cooling) ShowOne();
        native->ClearCalls();
        log.Clear();
        screenQueries = 0;
        countdowns.clear();
        settings.PercentShowInterstitial = c.percent;
        settings.CounterShowInterstitial = c.counter;
        Answer("isPreLoadIntersititialAd", c.ready);
        openScreens = {"InterstitialUI"};

        EXPECT_EQ(Request(), false);
        EXPECT_TRUE(countdowns.empty());
        EXPECT_EQ(log.Contains("CanShowInterstitial probability:"), c.drewChance);
        EXPECT_EQ(Calls("isPreLoadIntersititialAd"), c.askedReady ? 1 : 0);
        EXPECT_EQ(screenQueries, c.askedScreen ? 1 : 0);
        EXPECT_EQ(Calls("showInterstitialAd"), 0);
        openScreens.clear();
    }
}

TEST_F(ChannelInterstitialTest, TheReadinessGateAsksForTheDefaultPlacementWhateverWasRequested) {
    ZendricPlugin::ChannelGameHooks::Current().isNoThanksDue = [] { return true; };
    ZendricPlugin::ChannelGameHooks::Current().isInterstitialDue = [] { return true; };
    ChannelMgr::Instance().ShowBackInterstitial(
        ChannelMgr::ResultCallback([this](bool r) { answers.push_back(r); }));
    EXPECT_EQ(ArgsOf("isPreLoadIntersititialAd"),
              (std::vector<NativeArgs>{{std::string("Interstitial_fs_close")}}));
    ASSERT_EQ(countdowns.size(), 1u);
    countdowns[0].action();
    EXPECT_EQ(ArgsOf("showInterstitialAd"),
              (std::vector<NativeArgs>{{std::string("interstitial_game_back")}}));
    PostRaw(ChannelRawMsg::InterstitialAdClose);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // The leave-game interstitial is loaded again before its caller hears of it.
    EXPECT_EQ(ArgsOf("preLoadInterstitialAd"),
              (std::vector<NativeArgs>{{std::string("interstitial_game_back")}}));
}

TEST_F(ChannelInterstitialTest, TheBackInterstitialNeedsBothDueFlagsUnlessTheDebugShortcutApplies) {
    struct Case {
        const char* label;
        bool noThanksDue;
        bool interstitialDue;
        bool adSkip;
        std::optional<bool> answer;  // nothing: the countdown opened
    };
    const Case cases[] = {
        {"both due", true, true, false, std::nullopt},
        {"no-thanks not due", false, true, false, false},
        {"interstitial not due", true, false, false, false},
        {"debug shortcut", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        countdowns.clear();
        adSkipSwitch = c.adSkip;
        ZendricPlugin::ChannelGameHooks::Current().isNoThanksDue = [due = c.noThanksDue] { return due; };
        ZendricPlugin::ChannelGameHooks::Current().isInterstitialDue = [due = c.interstitialDue] {
            return due;
        };
        answers.clear();
        ChannelMgr::Instance().ShowBackInterstitial(
            ChannelMgr::ResultCallback([this](bool r) { answers.push_back(r); }));
        EXPECT_EQ(answers.empty() ? std::nullopt : std::optional<bool>(answers.back()), c.answer);
        EXPECT_EQ(countdowns.size(), c.answer ? 0u : 1u);
    }
}

TEST_F(ChannelInterstitialTest, TheCooldownRunsOutAfterItsSecondsOfGameTime) {
    settings.CanShowInterstitial = 3.0f;
    ShowOne();
    EXPECT_FLOAT_EQ(ChannelMgr::Instance().InterstitialCooldown(), 3.0f);

    Frame(1.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(ChannelMgr::Instance().InterstitialCooldown(), 1.0f);
    EXPECT_EQ(Request(), false);

    Frame(1.0f);
    EXPECT_FLOAT_EQ(ChannelMgr::Instance().InterstitialCooldown(), 0.0f);
    countdowns.clear();
    EXPECT_EQ(Request(), std::nullopt);
    EXPECT_EQ(countdowns.size(), 1u);
}

TEST_F(ChannelInterstitialTest, WithTwoRequestsNeededTheFirstAfterACloseFailsAndTheSecondPasses) {
    settings.CounterShowInterstitial = 2;
    settings.CanShowInterstitial = 0.0f;
    EXPECT_EQ(Request(), false);
    ShowOne();
    countdowns.clear();
    EXPECT_EQ(Request(), false);
    EXPECT_EQ(Request(), std::nullopt);
    EXPECT_EQ(countdowns.size(), 1u);
}

}  // namespace
