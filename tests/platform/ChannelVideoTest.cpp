#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChannelAdsFixture.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"

namespace {

using engine::NativeArgs;
using ZendricCore::ChannelRawMsg;
using ZendricPlugin::ChannelMgr;

// The answers a rewarded-video caller received, in order.
struct Answers {
    std::vector<bool> got;
    ChannelMgr::ResultCallback Callback() {
        return ChannelMgr::ResultCallback([this](bool rewarded) { got.push_back(rewarded); });
    }
};

class ChannelVideoTest : public qxtest::ChannelAdsFixture {
protected:
    ChannelVideoTest() {
        // The video starts and waits for the raw messages the cases post.
        Answer("showVideoAd", engine::NativeValue{});
    }
};

TEST_F(ChannelVideoTest, TheDebugShortcutGrantsOnlyWhenTheChannelReportsADebugBuild) {
    struct Case {
        const char* label;
        bool adSkipSwitch;
        bool buildTypeFails;
        int32_t buildType;
        bool granted;
    };
    const Case cases[] = {
        {"debug build, switch on", true, false, 1, true},
        {"formal debug build, switch on", true, false, 2, true},
        {"release build, switch on", true, false, 3, false},
        {"debug build, switch off", false, false, 1, false},
        {"failed build-type call, switch on", true, true, 0, false},
        {"build type outside the table, switch on", true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        native->ClearCalls();
        adSkipSwitch = c.adSkipSwitch;
        watchedVideos = 0;
        if (c.buildTypeFails)
            native->ScriptFailure(engine::NativeLayer::FullName("buildType"), "bridge down");
        else
            Answer("buildType", c.buildType);
        Answers answers;
        ChannelMgr::Instance().ShowRewardVideo(answers.Callback(), "video_spin");
        if (c.granted) {
            EXPECT_EQ(answers.got, (std::vector<bool>{true}));
            EXPECT_EQ(Calls("showVideoAd"), 0);
            EXPECT_EQ(Calls("isPreLoadVideoAdSuccess"), 0);
        } else {
            EXPECT_TRUE(answers.got.empty());
            EXPECT_EQ(ArgsOf("showVideoAd"), (std::vector<NativeArgs>{{std::string("INDEX_REWARD")}}));
            // The video that is playing ends without a reward before the next case.
            PostRaw(ChannelRawMsg::VideoAdClosed);
            EXPECT_EQ(answers.got, (std::vector<bool>{false}));
        }
        EXPECT_EQ(watchedVideos, 1);
    }
}

TEST_F(ChannelVideoTest, AVideoThatIsNotReadyFailsAtOnceWithAToastAndAPreload) {
    ZendricPlugin::ChannelGameHooks::Current().getText = [](const std::string& key) { return "[fr]" + key; };
    Answer("isPreLoadVideoAdSuccess", false);
    Answers answers;
    ChannelMgr::Instance().ShowRewardVideo(answers.Callback(), "video_chest");

    EXPECT_EQ(answers.got, (std::vector<bool>{false}));
    EXPECT_EQ(Calls("showVideoAd"), 0);
    EXPECT_EQ(ArgsOf("preLoadVideoAd"), (std::vector<NativeArgs>{{std::string("INDEX_REWARD")}}));
    EXPECT_EQ(ArgsOf("toast"),
              (std::vector<NativeArgs>{{std::string("[fr]Watch video loading, Please try again.")}}));
    EXPECT_EQ(watchedVideos, 0);
    EXPECT_FALSE(ChannelMgr::Instance().HasPendingVideo());
}

TEST_F(ChannelVideoTest, ASecondRequestAnswersTheFirstWithFailureAndEachIsAnsweredOnce) {
    Answers first, second;
    ChannelMgr& mgr = ChannelMgr::Instance();
    mgr.ShowRewardVideo(first.Callback(), "card_iphone");
    mgr.ShowRewardVideo(second.Callback(), "");
    EXPECT_EQ(first.got, (std::vector<bool>{false}));
    EXPECT_TRUE(second.got.empty());

    PostRaw(ChannelRawMsg::VideoAdRewarded);
    EXPECT_EQ(first.got, (std::vector<bool>{false}));
    EXPECT_EQ(second.got, (std::vector<bool>{true}));

    // Late messages of the native layer find no caller.
    PostRaw(ChannelRawMsg::VideoAdClosed);
    PostRaw(ChannelRawMsg::VideoAdRewarded);
    EXPECT_EQ(first.got.size(), 1u);
    EXPECT_EQ(second.got.size(), 1u);
    // Both plays were reported, the second as played and completed.
    EXPECT_EQ(ArgsOf("onEventParam"),
              (std::vector<NativeArgs>{{std::string("video_ad_play"), std::string("card_iphone")},
                                       {std::string("video_ad_play"), std::string("")}}));
}

TEST_F(ChannelVideoTest, TheOutcomeOfAPlayingVideoFollowsTheRawMessage) {
    struct Case {
        const char* label;
        uint32_t raw;
        bool rewarded;
    };
    const Case cases[] = {
        {"rewarded", ChannelRawMsg::VideoAdRewarded, true},
        {"failed to load", ChannelRawMsg::VideoAdFailToLoad, false},
        {"closed", ChannelRawMsg::VideoAdClosed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Answers answers;
        ChannelMgr::Instance().ShowRewardVideo(answers.Callback(), "");
        PostRaw(ChannelRawMsg::VideoAdOpen);
        EXPECT_TRUE(answers.got.empty());
        PostRaw(c.raw);
        EXPECT_EQ(answers.got, (std::vector<bool>{c.rewarded}));
        EXPECT_FALSE(ChannelMgr::Instance().HasPendingVideo());
    }
}

TEST_F(ChannelVideoTest, TheRewardedCallerReadsTheFirstVideoFlagBeforeItIsCleared) {
    bool firstVideo = true;
    ZendricPlugin::ChannelGameHooks::Current().clearFirstVideo = [&firstVideo] { firstVideo = false; };
    std::vector<bool> seenFirst;
    const auto caller = [&] {
        return ChannelMgr::ResultCallback([&](bool rewarded) {
            if (rewarded) seenFirst.push_back(firstVideo);
        });
    };
    ChannelMgr::Instance().ShowRewardVideo(caller(), "card_iphone");
    PostRaw(ChannelRawMsg::VideoAdRewarded);
    ChannelMgr::Instance().ShowRewardVideo(caller(), "card_iphone");
    PostRaw(ChannelRawMsg::VideoAdRewarded);
    EXPECT_EQ(seenFirst, (std::vector<bool>{true, false})) << "the first video is reported as first, once";
    EXPECT_FALSE(firstVideo);
}

TEST_F(ChannelVideoTest, WithoutALoginModelTheVideoPlaysUnreportedAndNewUsersGetTheirEventNames) {
    newUser = std::nullopt;
    Answers answers;
    ChannelMgr::Instance().ShowRewardVideo(answers.Callback(), "card_spin");
    EXPECT_EQ(Calls("showVideoAd"), 1);
    EXPECT_EQ(Calls("onEventParam"), 0);
    EXPECT_EQ(watchedVideos, 0);

    newUser = true;
    PostRaw(ChannelRawMsg::VideoAdRewarded);
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    EXPECT_EQ(ArgsOf("onEvent"), (std::vector<NativeArgs>{{std::string("new_user_video_ad_complete")}}));
}

TEST_F(ChannelVideoTest, TheReadinessPollPreloadsEveryFiveSecondsUntilTheVideoIsReady) {
    ChannelMgr& mgr = ChannelMgr::Instance();
    Answer("isPreLoadVideoAdSuccess", false);
    std::vector<bool> ready;
    mgr.AskVideoReady(ChannelMgr::ResultCallback([&ready](bool r) { ready.push_back(r); }));
    EXPECT_EQ(ready, (std::vector<bool>{false}));
    EXPECT_TRUE(mgr.IsReadinessPollActive());
    // Until the first request the checks ask for the first placement.
    EXPECT_EQ(ArgsOf("preLoadVideoAd"), (std::vector<NativeArgs>{{std::string("RewardVideo_fs_mediation")}}));

    host->StepFrames(4, 1.0f);
    EXPECT_EQ(Calls("preLoadVideoAd"), 1);
    Frame(1.0f);
    EXPECT_EQ(Calls("preLoadVideoAd"), 2);
    EXPECT_EQ(ready, (std::vector<bool>{false}));

    Answer("isPreLoadVideoAdSuccess", true);
    host->StepFrames(5, 1.0f);
    EXPECT_EQ(ready, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mgr.IsVideoReady());
    EXPECT_FALSE(mgr.IsReadinessPollActive());
    host->StepFrames(10, 1.0f);
    EXPECT_EQ(Calls("preLoadVideoAd"), 2);
}

TEST_F(ChannelVideoTest, APlayedVideoSwitchesTheReadinessChecksToTheRewardedPlacement) {
    Answers answers;
    ChannelMgr::Instance().ShowRewardVideo(answers.Callback(), "");
    native->ClearCalls();
    Answer("isPreLoadVideoAdSuccess", false);
    PostRaw(ChannelRawMsg::VideoAdClosed);
    EXPECT_EQ(ArgsOf("isPreLoadVideoAdSuccess"), (std::vector<NativeArgs>{{std::string("INDEX_REWARD")}}));
    EXPECT_EQ(ArgsOf("preLoadVideoAd"), (std::vector<NativeArgs>{{std::string("INDEX_REWARD")}}));
    EXPECT_TRUE(ChannelMgr::Instance().IsReadinessPollActive());
}

}  // namespace
