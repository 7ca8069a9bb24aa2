/*
 * Exercises the message buses that sit between producers and listeners. The main-thread buses
 * queue posts from any thread and hand them out when a frame runs, while the server bus also
 * limits how many messages a frame delivers and how much may wait. Local and delegate dispatchers
 * call their listeners at once, without a frame. The last tests cover a value that reports its
 * changes and the JSON form of a server message. In the queued tests, nothing is expected to
 * arrive until Frame is called.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/core/AppRoots.h"
#include "framework/dispatch/LocalDispatcher.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/util/containers/BindableValue.h"
#include "framework/util/json/JsonUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class BusesTest : public qxtest::FrameworkTest {};

TEST_F(BusesTest, PostsFromWorkerThreadsArriveNextFrameInOrder) {
    auto* mt = MainThreadDispatcher::Instance();  // made on the main thread at start-up
    ASSERT_NE(mt, nullptr);
    std::vector<std::pair<uint32_t, int>> seen;
    std::thread::id deliveredOn;
    auto cb = MainThreadDispatcher::Callback([&](const Payload& p) {
        deliveredOn = std::this_thread::get_id();
        // A payload that is not an int becomes -1, which the strict order check below rejects
        // because the last value also starts at -1. Otherwise dividing by 1000 gives back the key:
        // 1049 belongs to key 1.
        const int v = PayloadOr<int>(p, -1);
        seen.push_back({static_cast<uint32_t>(v / 1000), v});
    });
    mt->AddListener(1, cb);
    mt->AddListener(2, cb);
    auto worker = [&](uint32_t key) {
        // Two workers post 50 values each, 1000 to 1049 and 2000 to 2049, which makes the 100
        // expected after the frame.
        for (int i = 0; i < 50; ++i) MainThreadDispatcher::Instance()->Dispatch(key, static_cast<int>(key * 1000 + i));
    };
    std::thread t1(worker, 1), t2(worker, 2);
    t1.join();
    t2.join();
    // Both threads have been joined, so all posts are already queued when this is read.
    EXPECT_TRUE(seen.empty()) << "nothing before the next frame";
    Frame();
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    // The two threads may interleave in any way, so order is checked separately for each key.
    int last1 = -1, last2 = -1;
    for (auto [key, v] : seen) {
        int& last = key == 1 ? last1 : last2;
        EXPECT_GT(v, last) << "each thread's posts keep their order";
        last = v;
    }
}

TEST_F(BusesTest, MainThreadDeliveryRules) {
    auto* ch = ChannelDispatcher::Instance();
    std::vector<std::string> seen;
    auto raw = ChannelDispatcher::Callback([&](const Payload&) { seen.push_back("raw2"); });
    auto typed = ChannelDispatcher::Callback([&](const Payload&) { seen.push_back("msg10002"); });
    auto once = ChannelDispatcher::Callback([&](const Payload&) { seen.push_back("once"); });
    ch->Dispatch(2, {});  // no listener yet: dropped even if one is added before delivery
    ch->AddListener(2, raw);
    ch->AddListener(10002, typed);
    ch->AddOnceListener(2, once);
    Frame();
    EXPECT_TRUE(seen.empty());

    ch->Dispatch(2, {});
    ch->Dispatch(2, {});
    ch->Dispatch(10002, {});
    Frame();
    // The first post to key 2 uses up the once listener, so the second post gives only raw2. Key
    // 10002 has its own listener and keeps its place in the queue.
    EXPECT_EQ(seen, (std::vector<std::string>{"raw2", "once", "raw2", "msg10002"}));

    // A listener removed between posting and delivery does not run; a post made
    // during delivery arrives in the same frame; Clear drops queued posts.
    seen.clear();
    ch->Dispatch(10002, {});
    // The post above had a listener when it was made; the lookup at delivery is what counts, so
    // msg10002 does not appear.
    ch->RemoveListener(10002, typed);
    ch->AddListener(5, ChannelDispatcher::Callback([&](const Payload&) {
        seen.push_back("five");
        ch->Dispatch(2, {});
    }));
    ch->Dispatch(5, {});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"five", "raw2"}));
    ch->Dispatch(2, {});
    ch->Clear();
    seen.clear();
    Frame();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ch->owner()->name(), "ChannelDispatcher");
}

// Threads that keep posting cannot hold one frame: a frame delivers what was
// queued when it began (and what its own listeners post on the main thread);
// a post from another thread made during the delivery waits for the next frame.
TEST_F(BusesTest, PostsFromOtherThreadsDuringDeliveryWaitForTheNextFrame) {
    auto* ch = ChannelDispatcher::Instance();
    int delivered = 0;
    // The cap bounds the chain: if a frame kept taking new posts it would end at 1000 deliveries
    // and fail, not run for ever.
    constexpr int kPosts = 1000;
    ch->AddListener(7, ChannelDispatcher::Callback([&](const Payload&) {
        // Each delivery makes another thread post the next message, as a
        // worker that posts steadily would.
        if (++delivered < kPosts) std::thread([ch] { ch->Dispatch(7, {}); }).join();
    }));
    ch->Dispatch(7, {});
    Frame();
    EXPECT_EQ(delivered, 1);
    Frame();
    EXPECT_EQ(delivered, 2);

    // Order holds across the cut: a main-thread post made after a worker's
    // waits behind it.
    std::vector<int> seen;
    ch->AddListener(8, ChannelDispatcher::Callback([&](const Payload& p) {
        const int n = std::any_cast<int>(p);
        seen.push_back(n);
        // While 1 is delivered, a worker queues 2 and then the main thread queues 3. Alone, 3
        // would still go out in this frame, but that would put it ahead of 2, so both wait for the
        // second frame.
        if (n == 1) {
            std::thread([ch] { ch->Dispatch(8, 2); }).join();
            ch->Dispatch(8, 3);
        }
    }));
    ch->Dispatch(8, 1);
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The callbacks refer to delivered and seen, so the bus is emptied while those locals still
    // exist.
    ch->Clear();
}

TEST_F(BusesTest, WorkerThreadNeverCreatesTheDispatcher) {
    // The starting value is a non-null marker that is never dereferenced; a null afterwards can
    // only come from the worker's assignment. Unlike the first test, nothing here calls Instance
    // on the main thread beforehand.
    MainThreadDispatcher* fromWorker = reinterpret_cast<MainThreadDispatcher*>(1);
    std::thread([&] { fromWorker = MainThreadDispatcher::Instance(); }).join();
    EXPECT_EQ(fromWorker, nullptr);
}

// Builds a server message whose type field and raw JSON agree. The type is pasted into the text
// without escaping, so it must hold no quotes or backslashes.
std::shared_ptr<BaseS2CJsonProto> Message(const std::string& type, int n) {
    auto m = std::make_shared<BaseS2CJsonProto>();
    m->type = type;
    m->SetJson("{\"type\":\"" + type + "\",\"n\":" + std::to_string(n) + "}");
    return m;
}

TEST_F(BusesTest, ServerMessagesAreSpreadOverFrames) {
    auto* net = WSNetDispatcher::Instance();
    // The limit is ten messages a frame, so 25 queued ones come out as 10, 10 and 5. The names in
    // the list are the types whose responses are not written to the log.
    net->Init(10, {"S2C_heartbeat"});
    std::vector<int> perFrame;
    int count = 0;
    net->AddPriorityListener("S2C_info", WSNetDispatcher::Callback([&](const WSNetDispatcher::Message&) { ++count; }));
    for (int i = 0; i < 25; ++i) net->Dispatch(Message("S2C_info", i));
    for (int f = 0; f < 4; ++f) {
        count = 0;
        Frame();
        perFrame.push_back(count);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{10, 10, 5, 0}));

    log.Clear();
    // The heartbeat gets a listener as well, so its absence from the log comes from the list given
    // to Init and not from having nobody to receive it.
    net->AddListener("S2C_heartbeat", WSNetDispatcher::Callback([](const WSNetDispatcher::Message&) {}));
    net->Dispatch(Message("S2C_heartbeat", 1));
    net->Dispatch(Message("S2C_info", 2));
    Frame();
    EXPECT_FALSE(log.Contains("[WSNetDispatcher]Response: S2C_heartbeat"));
    EXPECT_TRUE(log.Contains("[WSNetDispatcher]Response: S2C_info\n{\"type\":\"S2C_info\",\"n\":2}"));
}

// A limit below one would leave every server message queued for good (the
// login reply among them) and make a batch of no slots; it delivers one a frame.
TEST_F(BusesTest, ALimitBelowOneStillDeliversOneMessageAFrame) {
    auto* net = WSNetDispatcher::Instance();
    int count = 0;
    net->AddListener("S2C_info", WSNetDispatcher::Callback([&](const WSNetDispatcher::Message&) { ++count; }));
    for (const int limit : {0, -5}) {
        SCOPED_TRACE(limit);
        // Init is called again on the same bus and leaves the listener in place, since the second
        // round is counted through it too.
        net->Init(limit, {});
        EXPECT_EQ(net->limit(), 1);
        for (int i = 0; i < 3; ++i) net->Dispatch(Message("S2C_info", i));
        std::vector<int> perFrame;
        for (int f = 0; f < 4; ++f) {
            count = 0;
            Frame();
            perFrame.push_back(count);
        }
        EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 1, 0}));
    }
}

// The queue refuses what would pass 1000 messages or 4 MiB (raw text plus
// 256 bytes a message), and takes again once delivery has made room.
TEST_F(BusesTest, TheServerQueueIsBoundedByCountAndBytes) {
    auto* net = WSNetDispatcher::Instance();
    int delivered = 0;
    net->AddListener("S2C_info", WSNetDispatcher::Callback([&](const WSNetDispatcher::Message&) { ++delivered; }));
    // Small messages reach the count limit long before the byte limit: 1000 of them at under 300
    // bytes each stay far below 4 MiB. Dispatch reports a refusal by returning false.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(net->Dispatch(Message("S2C_info", i)));
    EXPECT_FALSE(net->Dispatch(Message("S2C_info", 1000)));
    EXPECT_EQ(net->QueuedCount(), 1000u);
    Frame();
    // Init is not called in this test, so ten a frame is the limit the bus has by itself.
    EXPECT_EQ(delivered, 10);
    EXPECT_TRUE(net->Dispatch(Message("S2C_info", 1001)));
    // Only the waiting messages are dropped; the listener stays and counts the large ones below.
    net->ClearProtoMsg();
    EXPECT_EQ(net->QueuedBytes(), 0u);

    auto large = [](char fill) {
        auto m = std::make_shared<BaseS2CJsonProto>();
        m->type = "S2C_info";
        m->SetJson(std::string((1u << 20) - 256, fill));  // counts 1 MiB
        return m;
    };
    for (char fill : {'a', 'b', 'c', 'd'}) ASSERT_TRUE(net->Dispatch(large(fill)));
    // Four messages of exactly 1 MiB fill the limit to the last byte, which is still accepted.
    // After that even a tiny message is refused, although only four are waiting.
    EXPECT_EQ(net->QueuedBytes(), 4u << 20);
    EXPECT_FALSE(net->Dispatch(large('e')));
    EXPECT_FALSE(net->Dispatch(Message("S2C_info", 1))) << "not one byte more";
    delivered = 0;
    Frame();
    // Four is below the ten a frame, so one frame empties the queue and the refused large message
    // then fits.
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(net->QueuedBytes(), 0u);
    EXPECT_TRUE(net->Dispatch(large('e')));
}

TEST_F(BusesTest, ThrowingOnlyListenerKeepsTheRestOfTheBatch) {
    auto* net = WSNetDispatcher::Instance();
    std::vector<std::string> seen;
    // This is the only listener for its type, so its exception leaves the dispatch and ends the
    // frame's batch after message 1. It is logged once, and messages 3 and 4 follow in the next
    // frame.
    net->AddListener("S2C_bad", WSNetDispatcher::Callback([](const WSNetDispatcher::Message&) {
        throw std::runtime_error("handler failed");
    }));
    net->AddListener("S2C_good", WSNetDispatcher::Callback([&](const WSNetDispatcher::Message& m) {
        seen.push_back(m->GetJson());
    }));
    net->Dispatch(Message("S2C_good", 1));
    net->Dispatch(Message("S2C_bad", 2));
    net->Dispatch(Message("S2C_good", 3));
    net->Dispatch(Message("S2C_good", 4));
    Frame();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "handler failed"), 1);
    Frame();
    ASSERT_EQ(seen.size(), 3u) << "the messages after the failing one come next frame, not lost";
    EXPECT_NE(seen[1].find("\"n\":3"), std::string::npos);
    EXPECT_NE(seen[2].find("\"n\":4"), std::string::npos);
}

TEST_F(BusesTest, ServerListenerTiersAndOnce) {
    auto* net = WSNetDispatcher::Instance();
    std::vector<std::string> seen;
    // The text s is captured by value because the callback outlives the call to tag; seen is a
    // local of the test and is taken by reference.
    auto tag = [&](std::string s) { return WSNetDispatcher::Callback([&, s](const WSNetDispatcher::Message&) { seen.push_back(s); }); };
    // The listeners are added in the reverse of the order they run in, so the result P, N, O must
    // come from the tiers. The second message finds the once listener gone.
    net->AddOnceListener("S2C_x", tag("O"));
    net->AddListener("S2C_x", tag("N"));
    net->AddPriorityListener("S2C_x", tag("P"));
    net->Dispatch(Message("S2C_x", 1));
    net->Dispatch(Message("S2C_x", 2));
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"P", "N", "O", "P", "N"}));
}

TEST_F(BusesTest, LocalAndDelegateDispatchers) {
    LocalDispatcher<int> one, two;
    int hits = 0;
    one.AddListener(1, LocalDispatcher<int>::Callback([&](const Payload&) { ++hits; }));
    two.Dispatch(1, {});
    EXPECT_EQ(hits, 0) << "two local buses do not see each other";
    one.Dispatch(1, {});
    EXPECT_EQ(hits, 1);

    // Instance belongs to the type given as the template argument, so a local struct gets a bus
    // that no other test shares.
    struct Delegates : DelegateDispatcher<Delegates> {};
    auto& del = Delegates::Instance();
    std::vector<std::string> seen;
    del.AddListener(3, Action<int, std::string>([&](int n, std::string s) { seen.push_back(s + std::to_string(n)); }));
    del.AddListener(3, Action<int>([&](int) { seen.push_back("one-arg"); }));
    // The second argument is a std::string so that its type matches the two-argument listener. The
    // one-argument listener under the same key does not fit; it is logged and skipped while the
    // other runs.
    del.Dispatch(3, 2, std::string("x"));
    EXPECT_EQ(seen, std::vector<std::string>{"x2"});
    EXPECT_EQ(log.Count(engine::LogType::Error, "another signature"), 1);

    del.AddListener(4, Action<int>([](int) {}));
    EXPECT_THROW(del.Dispatch(4, 1, 2), InvalidCastError) << "a single callback's mismatch reaches the sender";
    del.Dispose();
}

TEST_F(BusesTest, BindableValue) {
    std::vector<std::pair<int, int>> changes;
    // Setting 1 again reports nothing, 4 reports {1, 4}, and the silent 9 reports nothing. Notify
    // then passes the current value as both old and new, which gives {9, 9}.
    BindableValue<int> v(1, BindableValue<int>::ValueChangedHandler([&](const int& o, const int& n) {
        changes.push_back({o, n});
    }));
    v.SetValue(1);
    v.SetValue(4);
    v.SetValueSilently(9);
    v.Notify();
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 4}, {9, 9}}));
    BindableValue<std::optional<std::string>> text;
    EXPECT_EQ(text.ToString(), "null");
    text.SetValue(std::string("on"));
    EXPECT_EQ(text.ToString(), "on");
    // Without a handler a change must still be stored.
    BindableValue<bool> quiet;
    quiet.SetValue(true);
    EXPECT_TRUE(quiet.GetValue());
}

}  // namespace

namespace {

struct S2C_demo_data {
    int64_t now = 0;
    std::string name;
    ZC_JSON_RECORD(S2C_demo_data, now, name);
};
// The base fields are written ahead of data, so the output starts with type and err just as the
// wire text does.
struct S2C_demo : ZendricCore::BaseS2CJsonProto {
    S2C_demo_data data;
    ZC_JSON_DERIVED_RECORD(S2C_demo, ZendricCore::BaseS2CJsonProto, data);
};

TEST(JsonProto, WireObjectOfAServerMessage) {
    const std::string wire = R"({"type":"S2C_demo","err":"","data":{"now":1700000000,"name":"ß"},"extra":1})";
    std::string error;
    auto msg = ZendricCore::JsonUtil::FromJson<S2C_demo>(wire, &error);
    ASSERT_TRUE(msg) << error;
    EXPECT_EQ(msg->type, "S2C_demo");
    EXPECT_EQ(msg->data.now, 1700000000);
    // The unlisted member extra is accepted on reading and missing on writing, and the non-ASCII
    // letter comes back unescaped.
    EXPECT_EQ(ZendricCore::JsonUtil::ToJson(*msg),
              R"({"type":"S2C_demo","err":"","data":{"now":1700000000,"name":"ß"}})");
}

}  // namespace
