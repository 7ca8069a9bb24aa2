/*
 * Exercises the two directions of the native bridge. Calls go out through NativeLayer, which
 * records them and answers from a script, or from a default when none is set. Callbacks come back
 * through a queue that the next host frame empties on the main thread, finding the target object
 * by name and handing the message to its component. Receiver stands at that end and notes what
 * arrived, so a test sends, steps a frame and then compares.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/scene/Host.h"
#include "engine/native/NativeBridge.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Records the messages it handles, with the thread and frame they arrived on.
class Receiver : public Component {
public:
    explicit Receiver(std::set<std::string> methods) : methods_(std::move(methods)) {}
    // Returning false tells the bridge that the message was not handled here. If nothing on the
    // object accepts it, the bridge logs the message as dropped, as
    // MissedCallbacksAreLoggedAndDropped shows. A refused message leaves no trace in got or
    // frames.
    bool OnMessage(std::string_view method, const std::string& payload) override {
        if (!methods_.count(std::string(method))) return false;
        got.push_back(std::string(method) + ":" + payload);
        // Once false it stays false, so a single delivery off the main thread is still visible
        // after hundreds of good ones.
        onMain = onMain && EngineLog::IsMainThread();
        frames.push_back(owner()->host().time().frameCount);
        return true;
    }
    std::vector<std::string> got;
    std::vector<int> frames;
    bool onMain = true;

private:
    std::set<std::string> methods_;
};

class NativeBridgeTest : public qxtest::HostTest {
protected:
    Receiver* AddReceiver(const std::string& object, std::set<std::string> methods) {
        return host->CreateObject(object)->AddComponent<Receiver>(std::move(methods));
    }
    // The initializer dereferences host, so the base fixture must have set it in its constructor;
    // SetUp runs too late for that. As a member of the derived class, the layer is also destroyed
    // before the base fixture's members.
    NativeLayer layer{*host};
};

TEST_F(NativeBridgeTest, CallsAreRecordedAndAnsweredFromTheScript) {
    EXPECT_EQ(NativeLayer::Current(), &layer);
    layer.Script("quorlantix_sdk_int", int32_t{22});
    layer.Script("quorlantix_getCountry", std::string("br"));
    layer.Script("quorlantix_when", int64_t{1'700'000'000'123});
    // A script may be a function of the call's arguments instead of a fixed value. Here std::get
    // demands int32_t arguments and at() demands that both are present, so {2, 40} gives 42.
    layer.Script("quorlantix_sum", [](const NativeArgs& a) -> NativeValue {
        return std::get<int32_t>(a.at(0)) + std::get<int32_t>(a.at(1));
    });

    EXPECT_EQ(layer.CallInt("quorlantix_sdk_int"), 22);
    EXPECT_EQ(layer.CallText("quorlantix_getCountry"), "br");
    EXPECT_EQ(layer.CallLong("quorlantix_when"), 1'700'000'000'123);
    EXPECT_EQ(layer.CallInt("quorlantix_sum", {2, 40}), 42);
    layer.CallVoid("quorlantix_vibrate", {int64_t{100}, 30});
    layer.CallVoid("quorlantix_onEventValue", {"level_time", 5});

    const auto calls = layer.Calls();
    ASSERT_EQ(calls.size(), 6u);
    // The record is in call order and counts from 0: three scripted reads come first, so the sum
    // is at index 3, vibrate at 4 and onEventValue at 5.
    EXPECT_EQ(calls[3].name, "quorlantix_sum");
    EXPECT_EQ(calls[3].type, NativeType::Int);
    EXPECT_EQ(calls[4].args, (NativeArgs{int64_t{100}, int32_t{30}})) << "a long stays a long, an int an int";
    EXPECT_EQ(calls[5].args, (NativeArgs{std::string("level_time"), int32_t{5}}));
    EXPECT_EQ(layer.CallCount("quorlantix_vibrate"), 1);

    // Unscripting goes back to the default answer.
    layer.Unscript("quorlantix_sdk_int");
    // 26 is the same default that the DefaultAnswers table expects for sdk_int, in place of the
    // scripted 22.
    EXPECT_EQ(layer.CallInt("quorlantix_sdk_int"), 26);
}

// A client that plays for hours calls the native layer without end; the
// record keeps the latest 256 calls, in order, and forgets the older ones.
TEST_F(NativeBridgeTest, TheRecordKeepsTheLatestCallsOnly) {
    layer.CallVoid("quorlantix_first");
    for (int32_t i = 0; i < 1000; ++i) layer.CallVoid("quorlantix_onEventValue", {"level_time", i});
    layer.CallVoid("quorlantix_last");

    const auto calls = layer.Calls();
    ASSERT_EQ(calls.size(), 256u);
    // 1 + 1000 + 1 calls were made, and the last 256 of these 1002 sit at positions 746 to 1001.
    // Call i of the loop has position i + 1, so the oldest one kept is i = 745. The newest, i =
    // 999, lands at index 254, just before quorlantix_last at 255.
    EXPECT_EQ(calls.front().args, (NativeArgs{std::string("level_time"), int32_t{745}}));
    EXPECT_EQ(calls[254].args, (NativeArgs{std::string("level_time"), int32_t{999}}));
    EXPECT_EQ(calls.back().name, "quorlantix_last");
    EXPECT_EQ(layer.CallCount("quorlantix_first"), 0) << "the oldest call is the first dropped";
    EXPECT_EQ(layer.CallCount("quorlantix_onEventValue"), 255);

    // Another 1000 calls are more than the bound, so they push out all that the first loop left
    // behind.
    for (int32_t i = 0; i < 1000; ++i) layer.CallVoid("quorlantix_vibrate", {int64_t{i}, 30});
    EXPECT_EQ(layer.Calls().size(), 256u) << "the record stays at its bound";
    EXPECT_EQ(layer.CallCount("quorlantix_onEventValue"), 0);
    layer.ClearCalls();
    EXPECT_TRUE(layer.Calls().empty());
}

TEST_F(NativeBridgeTest, DefaultAnswers) {
    // A call is named here in its short form, and FullName turns it into the name the layer is
    // called with. The expected value is a variant, so a match needs the same held type as well as
    // the same value: int32_t{0} does not equal int64_t{0}.
    struct Case {
        const char* call;
        NativeType type;
        NativeValue expected;
    };
    // Version and product name are read from the host, so these two rows follow the app's
    // settings. The unknown name appears once for each of five types, which shows that the quiet
    // answer depends on the type asked for.
    const Case cases[] = {
        {"lang", NativeType::Text, std::string("en")},
        {"dev_fac", NativeType::Text, std::string("dell")},
        {"dev_model", NativeType::Text, std::string("alien")},
        {"sdk_int", NativeType::Int, int32_t{26}},
        {"ver_code", NativeType::Int, int32_t{1}},
        {"ver", NativeType::Text, host->app().version},
        {"pg", NativeType::Text, std::string("com.tormavel.quorlantix")},
        {"os_ver", NativeType::Text, std::string()},
        {"debug", NativeType::Bool, true},
        {"buildType", NativeType::Int, int32_t{1}},
        {"network", NativeType::Text, std::string("wifi")},
        {"isNetworkAvailable", NativeType::Bool, true},
        {"getCountry", NativeType::Text, std::string("test")},
        {"firebaseIsLogin", NativeType::Bool, true},
        {"isPreLoadVideoAdSuccess", NativeType::Bool, true},
        {"getAppName", NativeType::Text, host->app().productName},
        // Calls nobody scripted and without a default get the quiet answer of their type.
        {"noSuchCall", NativeType::Bool, false},
        {"noSuchCall", NativeType::Int, int32_t{0}},
        {"noSuchCall", NativeType::Long, int64_t{0}},
        {"noSuchCall", NativeType::Float, 0.0f},
        {"noSuchCall", NativeType::Text, std::string()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layer.Call(NativeLayer::FullName(c.call), c.type), c.expected) << c.call;
    }
    // The cipher calls encipher the text and read it back; a text that does not
    // decipher fails as a native exception.
    const std::string sealed = layer.CallText("quorlantix_encryptedString", {"save.json", "{\"a\":1}", 0});
    // The sealed text is not compared with a fixed value. It has to differ from the plain text and
    // come back unchanged when deciphered with the same "save.json" argument.
    EXPECT_NE(sealed, "{\"a\":1}");
    EXPECT_EQ(layer.CallText("quorlantix_decryptedString", {"save.json", sealed, 0}), "{\"a\":1}");
    EXPECT_THROW(layer.CallText("quorlantix_decryptedString", {"save.json", "abc", 0}), NativeCallError);
    // Answers that follow the device's facts.
    host->device().reachability = NetworkReachability::NotReachable;
    // The table above expected true for this same call. The answer is worked out from the device
    // state at the time of the call, so changing reachability is enough to flip it.
    EXPECT_FALSE(layer.CallBool("quorlantix_isNetworkAvailable"));
    // Neither the unknown calls nor the decipher failure that was thrown writes an error line.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(NativeBridgeTest, WrongTypeAndFailingCalls) {
    layer.Script("quorlantix_debug", std::string("yes"));
    // A text answer is not converted to bool. The caller gets false and one error line is logged,
    // with no exception.
    EXPECT_FALSE(layer.CallBool("quorlantix_debug"));
    EXPECT_EQ(log.Count(LogType::Error, "quorlantix_debug answered text where bool was asked"), 1);

    // Whole numbers widen to the asked type.
    layer.Script("quorlantix_n", int32_t{7});
    EXPECT_EQ(layer.CallLong("quorlantix_n"), 7);
    EXPECT_EQ(layer.CallFloat("quorlantix_n"), 7.0f);

    layer.ScriptFailure("quorlantix_toast", "no such method");
    try {
        layer.CallVoid("quorlantix_toast", {"hi"});
        // Reached when the call returns normally; without this line a call that fails to throw
        // would pass unnoticed.
        ADD_FAILURE() << "a failing native method throws to the caller";
    } catch (const NativeCallError& e) {
        EXPECT_STREQ(e.what(), "no such method");
    }
    EXPECT_EQ(layer.CallCount("quorlantix_toast"), 1) << "failing calls are recorded too";
}

TEST_F(NativeBridgeTest, WorkerThreadCallbacksArriveOnMainThreadNextFrameInOrder) {
    Receiver* channel = AddReceiver("[Channel]", {"a", "b"});
    Frame();
    constexpr int kEach = 200;
    // Both threads share this lambda, but each passes its own method name by value. The payload is
    // the running number, which lets the receiving side check the order.
    auto send = [this](std::string method) {
        for (int i = 0; i < kEach; ++i) layer.SendCallback("[Channel]", method, std::to_string(i));
    };
    std::thread ta(send, "a");
    std::thread tb(send, "b");
    ta.join();
    tb.join();
    EXPECT_TRUE(channel->got.empty()) << "nothing is delivered before the next frame";
    // Both senders have been joined, so the count is exact: 2 threads times 200 callbacks are
    // waiting.
    EXPECT_EQ(layer.pendingCallbacks(), 2u * kEach);

    // Read before the step: the frame raises frameCount by one and then delivers, so the receiver
    // sees the old count plus one. Checking the first and last entries shows that the whole queue
    // went out in one frame.
    const int frame = host->time().frameCount + 1;
    Frame();
    ASSERT_EQ(channel->got.size(), 2u * kEach);
    EXPECT_TRUE(channel->onMain);
    EXPECT_EQ(channel->frames.front(), frame);
    EXPECT_EQ(channel->frames.back(), frame);
    int nextA = 0;
    int nextB = 0;
    // An entry looks like "a:17", so m[0] names the sending thread and substr(2) skips the letter
    // and the colon. The two threads may interleave in any way, hence a separate counter for each.
    for (const auto& m : channel->got) {
        int& next = m[0] == 'a' ? nextA : nextB;
        EXPECT_EQ(m.substr(2), std::to_string(next)) << "each thread's order is kept";
        ++next;
    }
    EXPECT_EQ(nextA, kEach);
    EXPECT_EQ(nextB, kEach);
    EXPECT_EQ(layer.pendingCallbacks(), 0u);
}

TEST_F(NativeBridgeTest, ScriptedCallSendsCallbackForTheNextFrame) {
    Receiver* channel = AddReceiver("[Channel]", {"onVideoAdRewarded", "onVideoAdClosed", "shareSuccess"});
    // ArgPayload(0) makes the payload from the call's first argument, so "reward_gold" comes back
    // with the callback.
    layer.ScriptCallback("quorlantix_showVideoAd", "[Channel]", "onVideoAdClosed", NativeLayer::ArgPayload(0));
    layer.CallVoid("quorlantix_showVideoAd", {"reward_gold"});
    EXPECT_TRUE(channel->got.empty()) << "the native side answers later, never inside the call";
    Frame();
    // Comparing the whole vector also proves that the default onVideoAdRewarded is not sent while
    // a script is set.
    EXPECT_EQ(channel->got, std::vector<std::string>{"onVideoAdClosed:reward_gold"});

    // Without a script the reward video completes with a reward, and sharing succeeds.
    layer.Unscript("quorlantix_showVideoAd");
    layer.CallVoid("quorlantix_showVideoAd", {"reward_gold"});
    layer.CallVoid("quorlantix_share", {"{}"});
    Frame();
    // The receiver is never cleared, so the scripted callback from the first half is still in
    // front. The two defaults follow in the order of their calls.
    EXPECT_EQ(channel->got, (std::vector<std::string>{"onVideoAdClosed:reward_gold", "onVideoAdRewarded:reward_gold",
                                                      "shareSuccess:true"}));
}

TEST_F(NativeBridgeTest, MissedCallbacksAreLoggedAndDropped) {
    Receiver* channel = AddReceiver("[Channel]", {"onSdkChannel"});
    layer.SendCallback("[Nowhere]", "onSdkChannel", "x");
    layer.SendCallback("[Channel]", "onUnknown", "y");
    // Sent after the two undeliverable messages on purpose: its arrival shows that a failed
    // delivery does not stop the rest of the queue.
    layer.SendCallback("[Channel]", "onSdkChannel", "z");
    Frame();
    EXPECT_EQ(log.Count(LogType::Error, "onSdkChannel dropped: no object named '[Nowhere]'"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "onUnknown dropped: object '[Channel]' has no receiver"), 1);
    EXPECT_EQ(channel->got, std::vector<std::string>{"onSdkChannel:z"}) << "later messages still arrive";
    Frame();
    EXPECT_EQ(log.Count(LogType::Error), 2) << "dropped messages are not retried";
}

// Uses plain TEST with its own Host, because the fixture keeps a layer alive for the whole test
// and Current() could then not become null.
TEST(NativeBridgeLifeTest, CurrentOnlyWhileAlive) {
    Host host;
    {
        NativeLayer layer(host);
        EXPECT_EQ(NativeLayer::Current(), &layer);
        // No frame runs before the scope ends, so the layer is destroyed with this callback still
        // queued.
        layer.SendCallback("[Channel]", "onSdkChannel", "late");
    }
    EXPECT_EQ(NativeLayer::Current(), nullptr);
    host.Step(0.016f);  // the frame hook went with the layer
}

}  // namespace
