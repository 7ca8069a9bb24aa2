#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/dispatch/DeliveryBudget.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// The host runs on its virtual clock: a delivery takes exactly the time its
// listener moves that clock on.
class DeliveryBudgetTest : public qxtest::FrameworkTest {
public:
    void Spend(double milliseconds) { host->manualRealClock()->Advance(milliseconds / 1000.0); }
    // Runs the frames; the listener counts its calls in `count`.
    std::vector<int> DeliveriesPerFrame(size_t frames, int& count) {
        std::vector<int> perFrame;
        for (size_t f = 0; f < frames; ++f) {
            count = 0;
            Frame();
            perFrame.push_back(count);
        }
        return perFrame;
    }
};

struct CostRow {
    double listenerMs;
    std::vector<int> perFrame;  // 20 messages queued before the first frame
};

const CostRow kCosts[] = {
    {0.0, {20, 0}},              // free listeners: the whole backlog in one frame
    {1.0, {4, 4, 4, 4, 4, 0}},  // 4 ms a frame
    {3.0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}},
    {10.0, {1, 1, 1}},           // slower than a frame: still one a frame
};

TEST_F(DeliveryBudgetTest, AMainThreadFrameStopsWhenItsTimeIsSpentAndKeepsTheRestInOrder) {
    ASSERT_EQ(DeliveryBudget::kPerFrame.count(), 4000);
    auto* ch = ChannelDispatcher::Instance();
    for (const CostRow& row : kCosts) {
        SCOPED_TRACE(row.listenerMs);
        std::vector<int> seen;
        int count = 0;
        auto cb = ChannelDispatcher::Callback([&](const Payload& p) {
            seen.push_back(std::any_cast<int>(p));
            ++count;
            Spend(row.listenerMs);
        });
        ch->AddListener(3, cb);
        for (int i = 0; i < 20; ++i) ch->Dispatch(3, i);
        EXPECT_EQ(DeliveriesPerFrame(row.perFrame.size(), count), row.perFrame);
        if (row.perFrame.back() == 0) {
            ASSERT_EQ(seen.size(), 20u);
            for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
        }
        ch->Clear();
    }
}

// One thread posts as fast as it can while the main thread runs frames: no
// frame delivers more than its budget allows, and every post arrives once,
// in posting order.
TEST_F(DeliveryBudgetTest, AFlatOutPosterCannotHoldAFrameAndLosesNothing) {
    auto* mt = MainThreadDispatcher::Instance();
    constexpr int kPosts = 3000;
    std::vector<int> seen;
    int count = 0;
    mt->AddListener(1, MainThreadDispatcher::Callback([&](const Payload& p) {
        seen.push_back(std::any_cast<int>(p));
        ++count;
        Spend(0.5);  // 8 fit in a frame's 4 ms
    }));
    std::atomic<bool> started{false};
    std::thread poster([&] {
        started = true;
        for (int i = 0; i < kPosts; ++i) mt->Dispatch(1, i);
    });
    while (!started) std::this_thread::yield();
    int largestFrame = 0;
    for (int frame = 0; frame < 2 * kPosts && seen.size() < static_cast<size_t>(kPosts); ++frame) {
        if (frame == 1) poster.join();  // a large backlog waits from the second frame on
        count = 0;
        Frame();
        largestFrame = std::max(largestFrame, count);
    }
    if (poster.joinable()) poster.join();
    EXPECT_EQ(largestFrame, 8);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[static_cast<size_t>(i)], i);
    EXPECT_EQ(mt->QueuedCount(), 0u);
}

std::shared_ptr<BaseS2CJsonProto> ServerMessage(int n) {
    auto m = std::make_shared<BaseS2CJsonProto>();
    m->type = "S2C_info";
    m->SetJson("{\"type\":\"S2C_info\",\"n\":" + std::to_string(n) + "}");
    return m;
}

// The server queue keeps its 10 a frame and stops earlier when the time is spent.
TEST_F(DeliveryBudgetTest, AServerFrameDeliversAtMostTenAndNoLongerThanItsBudget) {
    const struct {
        double listenerMs;
        std::vector<int> perFrame;  // 20 messages queued
    } rows[] = {
        {0.0, {10, 10, 0}},
        {1.0, {4, 4, 4, 4, 4, 0}},
        {10.0, {1, 1}},
    };
    auto* net = WSNetDispatcher::Instance();
    net->Init(10, {});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.listenerMs);
        std::vector<std::string> seen;
        int count = 0;
        auto cb = WSNetDispatcher::Callback([&](const WSNetDispatcher::Message& m) {
            seen.push_back(m->GetJson());
            ++count;
            Spend(row.listenerMs);
        });
        net->AddListener("S2C_info", cb);
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(net->Dispatch(ServerMessage(i)));
        EXPECT_EQ(DeliveriesPerFrame(row.perFrame.size(), count), row.perFrame);
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], ServerMessage(static_cast<int>(i))->GetJson());
        net->Clear();
        EXPECT_EQ(net->QueuedBytes(), 0u);
    }
}

}  // namespace
