/*
 * Exercises EventNode: how listeners are attached, ordered and dropped, and how events reach them.
 * Attach and detach requests wait for the next frame. QueueEventNow dispatches inside the call, on
 * the calling thread; QueueEvent does the same unless threadSafe is set, in which case the event
 * passes through an incoming and a processing queue and arrives on the main thread in the second
 * frame. Many tests therefore count their Frame calls exactly, and one more or fewer changes what
 * they prove.
 */
#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/events/EventNode.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

class EventNodeTest : public qxtest::HostTest {
protected:
    EventNodeTest() {
        nodeObject = host->CreateObject("node");
        node = nodeObject->AddComponent<EventNode>();
    }
    // A callback that writes its tag into the journal.
    EventNodeCallback Note(const std::string& tag) {
        return [this, tag](EventArgs&) { calls.push_back(tag); };
    }

    engine::SceneObject* nodeObject = nullptr;
    EventNode* node = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EventNodeTest, AnAttachCountsFromTheNextFrame) {
    // Kept in a variable because HasListener and DetachListener find an entry by comparing
    // callbacks.
    const EventNodeCallback listener = Note("a");
    node->AttachListener("go", listener);
    node->QueueEventNow("go");
    EXPECT_FALSE(node->HasListener("go", listener));
    EXPECT_TRUE(calls.empty());

    Frame();
    EXPECT_TRUE(node->HasListener("go", listener));
    node->QueueEventNow("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    node->DetachListener("go", listener);
    node->QueueEventNow("go");  // the detach waits for the next frame too
    Frame();
    node->QueueEventNow("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
    EXPECT_FALSE(node->HasListener("go", listener));
}

// The attach order differs from the expected one, so plain insertion order would fail; the two
// entries at 5 show that ties keep their order.
TEST_F(EventNodeTest, HigherPrioritiesRunFirstAndEqualOnesInAttachOrder) {
    node->AttachListener("go", Note("0"), 0);
    node->AttachListener("go", Note("first 5"), 5);
    node->AttachListener("go", Note("second 5"), 5);
    node->AttachListener("go", Note("-1"), -1);
    Frame();
    node->QueueEventNow("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 5", "second 5", "0", "-1"}));
}

TEST_F(EventNodeTest, AnEqualCallbackIsListedOnceAndTheSecondAttachIsReported) {
    const EventNodeCallback listener = Note("a");
    node->AttachListener("go", listener, 1, ListenMode::Once);
    // Differs in priority and mode on purpose: had it replaced the first entry, the callback would
    // no longer be once-only and the journal would hold two entries.
    node->AttachListener("go", listener, 9);
    Frame();
    EXPECT_EQ(log.Count(LogType::Info,
                        "LogicNode, AttachListenerNow: EventNodeCallback is already in list for event: go"),
              1);
    node->QueueEventNow("go");
    node->QueueEventNow("go");  // the first attach, once-only, stays in force
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventNodeTest, MarkHandledStopsTheWalkAndOnceEntriesGoAfterTheirFirstDispatch) {
    node->AttachListener("go", Note("once"), 3, ListenMode::Once);
    node->AttachListener(
        "go",
        [this](EventArgs& e) {
            calls.push_back("handler");
            e.MarkHandled();
        },
        2);
    node->AttachListener("go", Note("after the handler"), 1);
    Frame();

    // Passed as a named object so that the handled mark can be read after the dispatch.
    EventArgs first("go");
    node->QueueEventNow(first);
    EXPECT_TRUE(first.isHandled());
    node->QueueEventNow("go");
    // First event: "once" at 3, then the handler at 2, which stops the walk before priority 1.
    // Second event: "once" is gone, so only the handler runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "handler", "handler"}));
}

TEST_F(EventNodeTest, AOnceEntryReachedByANestedDispatchIsNotCalledAgainByTheOuterOne) {
    bool nested = false;
    node->AttachListener(
        "go",
        [&](EventArgs&) {
            calls.push_back("outer");
            // Limits the nesting to one level; without the flag the callback would raise "go"
            // without end.
            if (!nested) {
                nested = true;
                node->QueueEventNow("go");
            }
        },
        1);
    node->AttachListener("go", Note("once"), 0, ListenMode::Once);
    Frame();
    node->QueueEventNow("go");
    node->QueueEventNow("go");
    // The first event calls "outer", whose nested event calls "outer" and "once"; back in the
    // first walk the used-up entry is skipped. The second event finds only "outer".
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "once", "outer"}));
}

TEST_F(EventNodeTest, EventsByIdValueAndQueueWithoutThreadSafety) {
    int seen = 0;
    // The cast is unchecked, so the listener must name the type of the value that was queued, here
    // int.
    node->AttachListener("7", [&](EventArgs& e) { seen = static_cast<EventArgsOf<int>&>(e).value; });
    Frame();
    // The number 7 reaches the listener attached under the text "7".
    node->QueueEvent(7, 42);  // delivered before QueueEvent returns
    EXPECT_EQ(seen, 42);
    node->QueueEventNow("7", 5);
    EXPECT_EQ(seen, 5);
}

TEST_F(EventNodeTest, EmptyRequestsAreIgnoredOrReported) {
    node->AttachListener("go", EventNodeCallback{});
    node->AttachListener("", Note("nameless"));
    node->DetachListener("go", EventNodeCallback{});
    // Requests are checked when they are applied, not when they are made, so nothing is logged
    // before the frame. Of the three faulty ones just one is reported as an error.
    EXPECT_EQ(log.Count(LogType::Error, "回调函数或者 事件类型不能为空"), 0);
    Frame();
    EXPECT_EQ(log.Count(LogType::Error, "回调函数或者 事件类型不能为空"), 1);
    EXPECT_EQ(log.Count(LogType::Info, "AttachListenerNow"), 0);
    node->QueueEventNow("");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventNodeTest, WhileTheObjectIsInactiveRequestsAndQueuedEventsWait) {
    node->threadSafe = true;
    node->AttachListener("go", Note("a"));
    Frame();
    // Queued before b even asks to be attached, yet b hears it: delivery comes one frame after the
    // attach is applied.
    node->QueueEvent("go");
    nodeObject->SetActive(false);
    // Three frames are more than the two a queued event needs, so the silence is due to the
    // inactive object.
    node->AttachListener("go", Note("b"));
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(calls.empty());
    nodeObject->SetActive(true);
    Frame();  // b is attached; "go" moves to the processing queue
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventNodeTest, AThreadSafeEventQueuedFromAnotherThreadArrivesOneStepLateOnTheMainThread) {
    node->threadSafe = true;
    std::thread::id deliveredOn;
    node->AttachListener("done", [&](EventArgs& e) {
        deliveredOn = std::this_thread::get_id();
        calls.push_back(static_cast<EventArgsOf<std::string>&>(e).value);
    });
    Frame();

    std::thread worker([this] { node->QueueEvent("done", std::string("from the worker")); });
    // Joining first makes sure the event is in the incoming queue before the frames are counted.
    worker.join();
    Frame();
    EXPECT_TRUE(calls.empty());  // the step moved it from the incoming to the processing queue
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"from the worker"}));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

// Even threads use the first node and odd ones the second, so each node takes requests from two
// threads while the main thread steps both.
TEST_F(EventNodeTest, ThreadsAttachAndRaiseWhileTheMainThreadSteps) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 50;
    EventNode* second = host->CreateObject("second")->AddComponent<EventNode>();
    node->threadSafe = true;
    second->threadSafe = true;
    std::mutex countsLock;
    // Sized before the threads start, since listeners keep pointers to its elements.
    std::vector<int> counts(kThreads, 0);
    int shared = 0;  // counted under countsLock
    // The lock is needed because "shared" runs on the worker threads, several at a time, while the
    // tick listeners run on the main thread.
    const auto count = [&](int* slot) {
        std::lock_guard<std::mutex> guard(countsLock);
        ++*slot;
    };
    // Attached and applied before any worker starts, so none of its direct events can be missed.
    node->AttachListener("shared", [&](EventArgs&) { count(&shared); });
    Frame();

    // The extra one is the main thread, which opens the start together with the workers so that
    // their calls overlap its frames.
    std::latch start(kThreads + 1);
    std::latch done(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            EventNode* mine = t % 2 ? second : node;
            const std::string name = "tick" + std::to_string(t);
            start.arrive_and_wait();
            mine->AttachListener(name, [&, t](EventArgs&) { count(&counts[static_cast<size_t>(t)]); });
            for (int i = 0; i < kEvents; ++i) {
                mine->QueueEvent(name);
                node->QueueEventNow("shared");  // runs here, while the main thread steps
                (void)mine->HasListener(name, EventNodeCallback{});
            }
            done.count_down();
        });
    }
    start.arrive_and_wait();
    while (!done.try_wait()) Frame();
    for (auto& th : threads) th.join();
    // Two frames empty the queues: the first moves the last events to the processing queue, the
    // second delivers them.
    Frame();
    Frame();
    // A thread's own events come after its attach request, so its listener hears every one.
    EXPECT_EQ(counts, std::vector<int>(kThreads, kEvents));
    // 4 threads times 50 direct events, so 200; these need no frame.
    EXPECT_EQ(shared, kThreads * kEvents);
}

TEST_F(EventNodeTest, AListenerExceptionEndsTheStepAndTheRestWaitForTheNextOne) {
    node->threadSafe = true;
    int failures = 1;
    // Writes before it throws, so the journal shows the failed delivery as well. The count is 1 at
    // the first call, which throws, and 0 at the second, which does not.
    node->AttachListener("go", [&](EventArgs& e) {
        calls.push_back(static_cast<EventArgsOf<int>&>(e).value == 1 ? "one" : "two");
        if (failures-- > 0) throw std::runtime_error("listener failed on purpose");
    });
    Frame();
    node->QueueEvent("go", 1);
    node->QueueEvent("go", 2);
    Frame();
    Frame();  // "one" throws; the host logs it and "two" stays queued
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
    EXPECT_EQ(log.Count(LogType::Exception, "listener failed on purpose"), 1);
    Frame();
    // "one" appears once: the event whose listener threw is not delivered again.
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
