#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Clock.h"
#include "platform/AndroidChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace {

using engine::NativeLayer;
using ZendricPlugin::AndroidChannel;
using ZendricPlugin::ChannelMgr;
namespace Channel = ZendricPlugin::Channel;

constexpr int64_t kStartMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC

class ChannelMgrTest : public qxtest::ChannelFixture {
protected:
    ChannelMgrTest() {
        auto clock = std::make_unique<engine::ManualWallClock>(kStartMs);
        wall = clock.get();
        host->SetWallClock(std::move(clock));
    }
    ~ChannelMgrTest() override {
        if (ChannelMgr::HasInstance()) ChannelMgr::Instance().Dispose();
    }

    // The values sent with the native number event, in order.
    std::vector<engine::NativeArgs> NumberEvents() const {
        std::vector<engine::NativeArgs> out;
        for (const auto& call : native->CallsNamed(NativeLayer::FullName("onEventValue"))) out.push_back(call.args);
        return out;
    }

    engine::ManualWallClock* wall = nullptr;
};

TEST_F(ChannelMgrTest, ATimedEventIsReportedOnlyWithinItsLimitAndIsForgottenEitherWay) {
    StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    ChannelMgr& mgr = ChannelMgr::Instance();

    struct Case {
        const char* label;
        int64_t elapsedMs;
        double limitMs;
        bool reported;
    };
    const Case cases[] = {
        {"within the limit", 1500, 120000.0, true},
        {"exactly at the limit", 120000, 120000.0, true},
        {"above the limit", 120001, 120000.0, false},
        {"no time passed", 0, 120000.0, false},
        {"the practical no-limit", 5'000'000, 4294967295.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        native->ClearCalls();
        mgr.BeginTimedEvent("loading_time");
        wall->AdvanceMillis(c.elapsedMs);
        mgr.EndTimedEvent("loading_time", c.limitMs, true);
        const auto events = NumberEvents();
        if (c.reported) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], (engine::NativeArgs{std::string("loading_time"), static_cast<int32_t>(c.elapsedMs)}));
        } else {
            EXPECT_TRUE(events.empty());
        }
        EXPECT_FALSE(mgr.HasTimedEvent("loading_time"));
        // A second end finds no start.
        mgr.EndTimedEvent("loading_time", c.limitMs, true);
        EXPECT_EQ(NumberEvents().size(), events.size());
    }
}

TEST_F(ChannelMgrTest, ABeginReplacesTheEarlierStartAndACancelForgetsIt) {
    StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    ChannelMgr& mgr = ChannelMgr::Instance();

    mgr.BeginTimedEvent("login_succeed");
    wall->AdvanceMillis(4000);
    mgr.BeginTimedEvent("login_succeed");
    wall->AdvanceMillis(250);
    mgr.EndTimedEvent("login_succeed", 120000.0, false);
    ASSERT_EQ(NumberEvents().size(), 1u);
    EXPECT_EQ(NumberEvents()[0], (engine::NativeArgs{std::string("login_succeed"), int32_t{250}}));

    mgr.BeginTimedEvent("login_succeed");
    mgr.CancelTimedEvent("login_succeed");
    wall->AdvanceMillis(100);
    mgr.EndTimedEvent("login_succeed", 120000.0, false);
    EXPECT_EQ(NumberEvents().size(), 1u);
}

TEST_F(ChannelMgrTest, WithoutAChannelEveryCallIsQuietAndDisposeForgetsTheStarts) {
    ChannelMgr& mgr = ChannelMgr::Instance();
    mgr.OnEvent("init_loading_page");
    mgr.OnEventParam("ws_best_url", "wss://example.test");
    mgr.BeginTimedEvent("dlld_gamestart_5");
    wall->AdvanceMillis(10);
    mgr.EndTimedEvent("dlld_gamestart_5", 4294967295.0, true);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    ChannelMgr::Instance().BeginTimedEvent("dlld_gamestart_5");
    ChannelMgr::Instance().Dispose();
    EXPECT_FALSE(ChannelMgr::Instance().HasTimedEvent("dlld_gamestart_5"));
}

}  // namespace
