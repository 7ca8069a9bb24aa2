#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "platform/ChannelCallBackApi.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using ZendricPlugin::ChannelCallBackApi;

namespace {

// What a listener expects to receive: nothing, a boolean or a text.
using Expected = std::variant<std::monostate, bool, std::string>;

class ChannelCallBackApiTest : public qxtest::FrameworkTest {
protected:
    ChannelCallBackApiTest() {
        channelObject = host->CreateObject("[Channel]");
        api = channelObject->AddComponent<ChannelCallBackApi>();
        api->InitCallBack("Android");
        dispatcher = ChannelDispatcher::Instance();
        mainThread = std::this_thread::get_id();
    }
    ~ChannelCallBackApiTest() override { NetConst::NetAvailableQuery = nullptr; }

    struct Delivery {
        uint32_t id;
        Payload payload;
        std::thread::id thread;
    };

    void Listen(uint32_t id) {
        dispatcher->AddListener(id, ChannelDispatcher::Callback([this, id](const Payload& payload) {
                                    deliveries.push_back({id, payload, std::this_thread::get_id()});
                                }));
    }
    // Every raw channel id, 1 to 21.
    void ListenToAllRawIds() {
        for (uint32_t id = 1; id <= 21; ++id) Listen(id);
    }
    int DeliveriesOf(uint32_t id) const {
        int n = 0;
        for (const auto& d : deliveries) n += d.id == id ? 1 : 0;
        return n;
    }
    static Expected PayloadOf(const Payload& payload) {
        if (!payload.has_value()) return std::monostate{};
        if (const bool* b = std::any_cast<bool>(&payload)) return *b;
        if (const std::string* s = std::any_cast<std::string>(&payload)) return *s;
        return std::string("<a payload of another type>");
    }
    // The info lines that begin with the text.
    std::vector<engine::LogEntry> InfoLinesStartingWith(const std::string& lead) const {
        std::vector<engine::LogEntry> out;
        for (const auto& line : log.Lines()) {
            if (line.type == engine::LogType::Info && line.message.starts_with(lead)) out.push_back(line);
        }
        return out;
    }

    engine::SceneObject* channelObject = nullptr;
    ChannelCallBackApi* api = nullptr;
    ChannelDispatcher* dispatcher = nullptr;
    std::thread::id mainThread;
    std::vector<Delivery> deliveries;
};

// Each callback name posts its own raw channel id; network status posts 6 for
// "true" and 7 otherwise, with the network answer as its payload.
TEST_F(ChannelCallBackApiTest, EachCallbackNamePostsItsRawId) {
    struct Row {
        const char* method;
        const char* argument;
        uint32_t id;
        Expected payload;
    };
    const std::vector<Row> rows = {
        {"onSdkChannel", "googleplay", 2, std::string("googleplay")},
        {"onAccountKitMobile", "+1 555 0100 200", 3, std::string("+1 555 0100 200")},
        {"onLoginBindToken", R"({"isSuccess":true,"id":"42"})", 4,
         std::string(R"({"isSuccess":true,"id":"42"})")},
        {"shareSuccess", "true", 5, true},
        // The payload is the network answer (scripted false below), not the argument.
        {"networkStatusChanged", "true", 6, false},
        {"networkStatusChanged", "false", 7, false},
        {"sendAdwords", "", 8, std::monostate{}},
        {"onInterstitialAdClose", "admob", 9, std::string("admob")},
        {"onVideoAdLoadStart", "admob", 10, std::string("admob")},
        {"onVideoAdLoaded", "admob", 11, std::string("admob")},
        {"onVideoAdFaiToLoaded", "admob", 12, std::string("admob")},
        {"onVideoAdOpen", "admob", 13, std::string("admob")},
        {"onVideoAdClick", "admob", 14, std::string("admob")},
        {"onVideoAdRewarded", "admob", 15, std::string("admob")},
        {"onVideoAdClosed", "admob", 16, std::string("admob")},
        {"onAdEvent", "ad_impression", 17, std::string("ad_impression")},
    };
    NetConst::NetAvailableQuery = [] { return false; };
    ListenToAllRawIds();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + "(" + row.argument + ")");
        deliveries.clear();
        EXPECT_TRUE(api->OnMessage(row.method, row.argument));
        Frame();
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(deliveries[0].id, row.id);
        EXPECT_EQ(PayloadOf(deliveries[0].payload), row.payload);
    }
}

TEST_F(ChannelCallBackApiTest, LogOnlyCallbacksPostNothing) {
    ListenToAllRawIds();
    for (const char* method :
         {"onFirebaseToken", "updatePersonInfo", "updateAppLists", "onAndroidLifecycleListener"}) {
        EXPECT_TRUE(api->OnMessage(method, "x")) << method;
    }
    EXPECT_FALSE(api->OnMessage("onSomethingElse", "x")) << "an unknown method is left to other receivers";
    Frame();
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(ChannelCallBackApiTest, CallbacksFromFourThreadsArriveNextFrameInPerThreadOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 40;
    Listen(11);
    Listen(15);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) {
                const std::string text = std::to_string(t) + ":" + std::to_string(i);
                if (i % 2 == 0) {
                    api->onVideoAdLoaded(text);
                } else {
                    api->onVideoAdRewarded(text);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(deliveries.empty()) << "nothing before the next frame";

    Frame();
    ASSERT_EQ(deliveries.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (const auto& d : deliveries) {
        EXPECT_EQ(d.thread, mainThread);
        const std::string text = std::get<std::string>(PayloadOf(d.payload));
        const int t = std::stoi(text.substr(0, text.find(':')));
        const int i = std::stoi(text.substr(text.find(':') + 1));
        EXPECT_EQ(i, next[t]) << "thread " << t << " keeps its order";
        EXPECT_EQ(d.id, i % 2 == 0 ? 11u : 15u);
        next[t] = i + 1;
    }
    // Each callback was logged on its own thread when it arrived.
    const auto lines = InfoLinesStartingWith("[ChannelCB]响应视频广告加载成功 sdk:");
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach / 2));
    for (const auto& line : lines) EXPECT_NE(line.thread, mainThread);
}

// A post is kept only while some listener holds its id. On the main thread
// that is decided at the call; from another thread, when the main thread posts
// it at the start of the next frame.
TEST_F(ChannelCallBackApiTest, CallbackWithoutListenerIsDropped) {
    std::thread([&] { api->onAccountKitMobile("+44 20 7946 0000"); }).join();
    Frame();  // the worker's callback is posted now, to nobody
    api->onSdkChannel("early");
    Listen(2);
    Listen(3);
    Frame();
    EXPECT_TRUE(deliveries.empty()) << "a listener added after the post does not get it";
    EXPECT_EQ(InfoLinesStartingWith("[ChannelCB]响应SDK渠道回调 sdkChannel: early").size(), 1u)
        << "a dropped callback is still logged";

    std::thread([&] { api->onAccountKitMobile("+44 20 7946 0001"); }).join();
    api->onSdkChannel("late");
    Frame();
    EXPECT_EQ(DeliveriesOf(2), 1);
    EXPECT_EQ(DeliveriesOf(3), 1);
}

TEST_F(ChannelCallBackApiTest, DestroyedReceiverDropsPendingPostsOfOtherThreads) {
    Listen(11);
    std::thread([&] { api->onVideoAdLoaded("admob"); }).join();
    host->DestroyImmediate(channelObject);
    Frame();
    EXPECT_TRUE(deliveries.empty());
}

// The share result and the network status read "true" and "false" in any
// letter case; any other text posts nothing.
TEST_F(ChannelCallBackApiTest, BooleanCallbacksParseTrueAndFalseOnly) {
    struct Row {
        const char* text;
        std::optional<bool> posted;
    };
    const std::vector<Row> rows = {
        {"TRUE", true},        {"true", true},      {"False", false},
        {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
    };
    Listen(5);
    Listen(6);
    Listen(7);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        deliveries.clear();
        log.Clear();
        api->shareSuccess(row.text);
        Frame();
        if (!row.posted) {
            EXPECT_TRUE(deliveries.empty());
            EXPECT_TRUE(InfoLinesStartingWith("[ChannelCB]响应是否分享成功").empty());
            EXPECT_EQ(log.Count(engine::LogType::Warning, "[ChannelCB]shareSuccess"), 1);
            continue;
        }
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(deliveries[0].id, 5u);
        EXPECT_EQ(PayloadOf(deliveries[0].payload), Expected(*row.posted));
        EXPECT_EQ(InfoLinesStartingWith(std::string("[ChannelCB]响应是否分享成功 isSuccess:") +
                                        (*row.posted ? "True" : "False"))
                      .size(),
                  1u);
    }
    deliveries.clear();
    api->networkStatusChanged("yes");
    api->networkStatusChanged("FALSE");
    Frame();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].id, 7u);
}

// The network answer comes from the channel or the engine, which belong to the
// main thread: it is asked there, when the post is made.
TEST_F(ChannelCallBackApiTest, NetworkAnswerIsAskedOnTheMainThread) {
    std::mutex mutex;
    std::vector<std::thread::id> askedOn;
    NetConst::NetAvailableQuery = [&] {
        std::lock_guard lock(mutex);
        askedOn.push_back(std::this_thread::get_id());
        return true;
    };
    Listen(6);
    Listen(7);
    std::thread([&] { api->networkStatusChanged("true"); }).join();
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(askedOn.empty()) << "never asked on the native thread";
    }
    Frame();
    ASSERT_EQ(askedOn.size(), 1u);
    EXPECT_EQ(askedOn[0], mainThread);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].id, 6u);
    EXPECT_EQ(PayloadOf(deliveries[0].payload), Expected(true));

    api->networkStatusChanged("false");
    EXPECT_EQ(askedOn.size(), 2u) << "on the main thread it is asked at the call";
    Frame();
    EXPECT_EQ(DeliveriesOf(7), 1);
}

// Each callback is logged when it arrives, before anything is posted, and
// personal texts never appear in the clear; listeners still get them whole.
TEST_F(ChannelCallBackApiTest, CallbacksAreLoggedFirstWithPersonalTextsMasked) {
    struct Row {
        const char* method;
        const char* argument;
        std::string line;                 // the exact log line; one ending in "(" is its start
        std::vector<std::string> secret;  // parts that must not appear in the log
        std::optional<Expected> payload;  // nothing: the callback is only logged
    };
    const std::string signIn =
        R"({"isSuccess":true,"type":"google","id":"108437","nick":"Mia","mobile":"","email":"mia@example.com","firebase_token":"eyJhbGciOiJSUzI1NiJ9x1"})";
    const std::vector<Row> rows = {
        {"onSdkChannel",
         "googleplay",
         "[ChannelCB]响应SDK渠道回调 sdkChannel: googleplay",
         {},
         std::string("googleplay")},
        {"onAccountKitMobile",
         "+86 138 0013 8000",
         "[ChannelCB]响应验证手机号 mobile:*** (17 chars)",
         {"138", "8000"},
         std::string("+86 138 0013 8000")},
        {"onLoginBindToken",
         signIn.c_str(),
         "[ChannelCB]响应登入后绑定Token info:*** (",
         {"108437", "mia@example.com", "eyJ"},
         signIn},
        {"onFirebaseToken",
         "fcm9f8e7d6c5b4a3b2c1d0",
         "[ChannelCB]响应FirebaseToken s:*** (22 chars)",
         {"fcm9f8"},
         std::nullopt},
        {"updatePersonInfo",
         R"({"name":"Mia"})",
         "[ChannelCB]响应更新用户信息 s:*** (14 chars)",
         {"Mia"},
         std::nullopt},
        {"updateAppLists",
         "com.bank.app,com.chat.app",
         "[ChannelCB]响应更新应用列表 s:*** (25 chars)",
         {"bank"},
         std::nullopt},
        {"onVideoAdLoaded", "admob", "[ChannelCB]响应视频广告加载成功 sdk:admob", {}, std::string("admob")},
        // A text that looks personal is masked whatever callback it comes with.
        {"onVideoAdClosed",
         "someone@example.com",
         "[ChannelCB]响应视频广告关闭 sdk:*** (19 chars)",
         {"someone"},
         std::string("someone@example.com")},
        {"sendAdwords", "", "[ChannelCB]响应发送Adwords", {}, Expected(std::monostate{})},
    };
    ListenToAllRawIds();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        log.Clear();
        deliveries.clear();
        api->OnMessage(row.method, row.argument);
        std::vector<engine::LogEntry> lines;
        for (const auto& line : log.Lines()) {
            if (line.message.starts_with("[ChannelCB]")) lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), 1u) << "logged at the call";
        if (row.line.ends_with("(")) {
            EXPECT_TRUE(lines[0].message.starts_with(row.line)) << lines[0].message;
        } else {
            EXPECT_EQ(lines[0].message, row.line);
        }
        Frame();
        for (const auto& line : log.Lines()) {
            for (const auto& part : row.secret)
                EXPECT_EQ(line.message.find(part), std::string::npos) << line.message;
        }
        if (!row.payload) {
            EXPECT_TRUE(deliveries.empty());
            continue;
        }
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(PayloadOf(deliveries[0].payload), *row.payload) << "listeners get the text whole";
    }
}

class NetworkWatchTest : public ChannelCallBackApiTest {
protected:
    // Steps frame by frame until the log shows the network line once more;
    // returns the frames it took, or 0 when it never came within `limit`.
    int FramesUntilLogged(const std::string& state, int limit) {
        const int before = log.Count(engine::LogType::Info, "[ChannelCB]响应网络连接状态变化:" + state);
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (log.Count(engine::LogType::Info, "[ChannelCB]响应网络连接状态变化:" + state) > before)
                return frame;
        }
        return 0;
    }
};

TEST_F(NetworkWatchTest, BaseChannelNoticesEachReachabilityChangeOnceWithin15Frames) {
    ListenToAllRawIds();
    api->InitCallBack("Base");
    ASSERT_TRUE(api->WatchesEngineNet());
    host->StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(deliveries.empty()) << "setting up the watch and an unchanged network post nothing";

    host->device().reachability = engine::NetworkReachability::NotReachable;
    const int offAfter = FramesUntilLogged("已断开", 15);
    EXPECT_GE(offAfter, 1) << "noticed within 15 frames";
    Frame();  // the post is delivered at the latest in the frame after
    host->StepFrames(45, 1.0f / 60.0f);
    EXPECT_EQ(DeliveriesOf(7), 1);
    EXPECT_EQ(DeliveriesOf(6), 0);
    ASSERT_FALSE(deliveries.empty());
    EXPECT_EQ(PayloadOf(deliveries.back().payload), Expected(false));

    host->device().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_GE(FramesUntilLogged("已连接", 15), 1);
    Frame();
    host->StepFrames(45, 1.0f / 60.0f);
    EXPECT_EQ(DeliveriesOf(6), 1);
    EXPECT_EQ(DeliveriesOf(7), 1);
    EXPECT_EQ(PayloadOf(deliveries.back().payload), Expected(true));

    // A move between carrier data and the local network changes the engine's
    // value, so it is reported as connected once more.
    host->device().reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    host->StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(DeliveriesOf(6), 2);
    EXPECT_EQ(DeliveriesOf(7), 1);
}

TEST_F(NetworkWatchTest, AndroidChannelHasNoWatch) {
    ListenToAllRawIds();
    api->InitCallBack("Android");
    EXPECT_FALSE(api->WatchesEngineNet());
    host->device().reachability = engine::NetworkReachability::NotReachable;
    host->StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(deliveries.empty());
}

// The way the phone delivers: a message to "[Channel]", sent from the native
// layer's thread, handled on the main thread.
TEST_F(ChannelCallBackApiTest, NativeLayerMessagesReachListenersNextFrame) {
    engine::NativeLayer native(*host);
    Listen(15);
    std::thread([&] {
        native.SendCallback(engine::NativeLayer::kChannelObject, "onVideoAdRewarded", "admob");
    }).join();
    Frame();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(PayloadOf(deliveries[0].payload), Expected(std::string("admob")));
    EXPECT_EQ(log.Count(engine::LogType::Error, "dropped"), 0);
}

}  // namespace
