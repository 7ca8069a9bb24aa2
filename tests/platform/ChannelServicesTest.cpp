#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChannelAdsFixture.h"
#include "engine/scene/Clock.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"

namespace {

using engine::NativeArgs;
using ZendricCore::ChannelRawMsg;
using ZendricPlugin::ChannelGameHooks;
using ZendricPlugin::ChannelMgr;
using ZendricPlugin::PushRequest;

constexpr int64_t kNoonMs = 1'767'268'800'000;  // 2026-01-01 12:00:00 UTC

class ChannelServicesTest : public qxtest::ChannelAdsFixture {
protected:
    ChannelServicesTest() {
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(kNoonMs));
        ChannelGameHooks& hooks = ChannelGameHooks::Current();
        hooks.setUserStatus = [this](const std::string& key, const std::string& value) {
            statuses.push_back(key + "=" + value);
        };
        hooks.sendAdwords = [this](const std::string& referrer) { referrers.push_back(referrer); };
        hooks.sendPush = [this](const PushRequest& push) { pushes.push_back(push); };
    }

    std::vector<std::string> statuses;
    std::vector<std::string> referrers;
    std::vector<PushRequest> pushes;
};

TEST_F(ChannelServicesTest, AnInstallChannelIsStoredAndAppliedUnlessItIsOrganic) {
    struct Case {
        const char* text;
        bool stored;
    };
    const Case cases[] = {
        {"organic", false}, {"Organic", false}, {"ORGANIC", false}, {"", false}, {"googleadwords_int", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        statuses.clear();
        PostRaw(ChannelRawMsg::SdkChannel, c.text);
        EXPECT_EQ(ZendricCore::PrefsUtil::ReadString("ChannelMgr_sdkChannel"), c.stored ? c.text : "");
        EXPECT_EQ(statuses, c.stored ? std::vector<std::string>{std::string("sdkChannel=") + c.text}
                                     : std::vector<std::string>{});
    }
}

TEST_F(ChannelServicesTest, TheReferrerGoesToTheServerOnlyWhenThereIsOne) {
    PostRaw(ChannelRawMsg::SendAdwords, "");
    EXPECT_TRUE(referrers.empty());
    Answer("getAdWords", std::string("utm_source=partner"));
    PostRaw(ChannelRawMsg::SendAdwords, "");
    EXPECT_EQ(referrers, (std::vector<std::string>{"utm_source=partner"}));
}

TEST_F(ChannelServicesTest, ASignInRecordIsPostedAsItsTypedMessageAndABrokenOneIsDropped) {
    std::vector<std::string> ids;
    ZendricCore::ChannelDispatcher::Instance()->AddListener(
        10001, ZendricCore::Action<const ZendricCore::Payload&>([&ids](const ZendricCore::Payload& payload) {
            if (const auto* info = ZendricCore::PayloadAs<ZendricCore::FirebaseUserInfo>(payload))
                ids.push_back(info->id);
        }));
    PostRaw(ChannelRawMsg::LoginBindToken, R"({"isSuccess":true,"type":"google","id":"u-17"})");
    Frame();
    PostRaw(ChannelRawMsg::LoginBindToken, "{not json");
    Frame();
    EXPECT_EQ(ids, (std::vector<std::string>{"u-17"}));
    EXPECT_FALSE(log.Contains("not json"));
}

TEST_F(ChannelServicesTest, APushSendsItsOptionalFieldsOnlyWhenTheyMeanSomething) {
    const int64_t dayStart = static_cast<int64_t>(
        ZendricCore::TimeMgr::ToTimestamp(ZendricCore::TimeMgr::MakeDateTime(2026, 1, 1)));
    struct Case {
        const char* label;
        std::string title;
        int64_t interval;
        std::optional<int64_t> sentInterval;
        std::optional<int64_t> sentEnd;
    };
    const Case cases[] = {
        {"no repeat", "", 0, std::nullopt, std::nullopt},
        {"repeat without end", "Come back", -1, -1, std::nullopt},
        {"daily repeat", "Come back", 86400, 86400, dayStart + 1296000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pushes.clear();
        ChannelMgr::Instance().SendPush("3", "Your gift is ready", c.title, 1, 2, 30, c.interval);
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].type, "3");
        EXPECT_EQ(pushes[0].content, "Your gift is ready");
        EXPECT_EQ(pushes[0].title, c.title.empty() ? std::nullopt : std::optional<std::string>(c.title));
        EXPECT_EQ(pushes[0].start, dayStart + 86400 + 2 * 3600 + 30 * 60);
        EXPECT_EQ(pushes[0].interval, c.sentInterval);
        EXPECT_EQ(pushes[0].end, c.sentEnd);
    }
}

TEST_F(ChannelServicesTest, AShareJoinsTheListTextTheServerLinkAndTheCode) {
    ChannelGameHooks& hooks = ChannelGameHooks::Current();
    hooks.shareLinkWhatsapp = [] { return std::string("https://wa.example/?c="); };
    hooks.shareLinkMore = [] { return std::string("https://more.example/?c="); };
    const std::string cash =
        "The Best Mobile Game. Free Cash Rewards, just on quorlantix! Then Download and Input My Referral "
        "Code: AB12 "
        "to Win Cash!";
    const std::string coins =
        "The Best Mobile Game. Free Cash Rewards, just on quorlantix! Then Download and Input My Referral "
        "Code: AB12 "
        "to Win Coins!";
    struct Case {
        const char* label;
        ChannelMgr::ShareList list;
        bool newUser;
        std::string text;
        std::string event;
    };
    const Case cases[] = {
        {"white list", ChannelMgr::ShareList::White, false, cash, "share"},
        {"black list, new user", ChannelMgr::ShareList::Black, true, coins, "new_user_share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        native->ClearCalls();
        newUser = c.newUser;
        ChannelMgr::Instance().Share("AB12", c.list);
        const std::string json = R"({"whatsapp":")" + c.text + R"(https://wa.example/?c=AB12","more":")" +
                                 c.text + R"(https://more.example/?c=AB12"})";
        EXPECT_EQ(ArgsOf("share"), (std::vector<NativeArgs>{{json}}));
        EXPECT_EQ(ArgsOf("onEvent"), (std::vector<NativeArgs>{{c.event}}));
    }
}

TEST_F(ChannelServicesTest, TheTrialShareAndTheAdNetworksEventsHaveNoNewUserName) {
    newUser = true;
    ChannelMgr::Instance().SharePayPalTrial();
    EXPECT_EQ(ArgsOf("onEvent"), (std::vector<NativeArgs>{{std::string("paypaltrial_share")}}));

    ChannelMgr::Instance().SendAdEvent("admob", "video", "ad-7", "rewarded", "impression", 0.25);
    EXPECT_EQ(ArgsOf("onEventParam"),
              (std::vector<NativeArgs>{{std::string("video_sdk_impression"), std::string("admob")}}));
}

}  // namespace
