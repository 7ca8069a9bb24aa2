/*
 * Checks which steps a DelayActionQueue runs, in what order and after how much scaled time. Steps,
 * waits and a final callback are chained onto a queue; the callbacks append names to a trace held
 * by the fixture, and the tests compare that trace joined with commas. A step passes control on
 * through Next or NextAfter, either inside its own callback or later through a stored handle.
 * Waits move on only when a test advances frames, so every expected time is simulated. Stopping,
 * clearing or destroying a queue must silence whatever was still pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/tasks/DelayActionQueue.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class DelayActionQueueTest : public qxtest::FrameworkTest {
public:  // the case tables reach the helpers through the fixture
    // A step that records its name and, when asked, goes on at once.
    DelayAction::Callback Step(std::string name, bool goOn = true) {
        // The name is captured by value because the callback may run in a later frame, long after
        // Step has returned.
        return [this, name, goOn](DelayAction& step) {
            trace.push_back(name);
            if (goOn) step.Next();
        };
    }
    // A step that records its name and keeps its handle to go on later.
    DelayAction::Callback HeldStep(std::string name) {
        return [this, name](DelayAction& step) {
            trace.push_back(name);
            // The shared handle keeps the step alive after its callback returns, even past the end
            // of its queue. A later held step overwrites it, so only the newest handle is kept.
            held = step.shared_from_this();
        };
    }
    Action<> Done() {
        return [this] { trace.push_back("done"); };
    }
    // Frames of 0.25 s covering the given scaled seconds.
    void Advance(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count instead of cutting off:
        // 0.75 s gives 3.5, hence 3 frames, and 1.25 s gives 5.5, hence 5.
        for (int i = 0; i < static_cast<int>(seconds / 0.25f + 0.5f); ++i) Frame(0.25f);
    }
    std::string Trace() const {
        std::string out;
        for (const auto& t : trace) out += (out.empty() ? "" : ",") + t;
        return out;
    }

    std::vector<std::string> trace;
    std::shared_ptr<DelayAction> held;
};

// Queues that run without waits: everything happens inside Run.
TEST_F(DelayActionQueueTest, SynchronousRuns) {
    const struct {
        const char* name;
        std::function<void(DelayActionQueueTest&, DelayActionQueue&)> build;
        bool withComplete;
        const char* trace;
    } cases[] = {
        {"empty queue does not complete", [](auto&, auto&) {}, true, ""},
        {"one step going on at once completes", [](auto& t, auto& q) { q.Add(t.Step("a")); }, true, "a,done"},
        {"steps run in order", [](auto& t, auto& q) { q.Add(t.Step("a")).Add(t.Step("b")).Add(t.Step("c")); }, true,
         "a,b,c,done"},
        {"a step that never goes on halts the queue",
         [](auto& t, auto& q) { q.Add(t.Step("a", false)).Add(t.Step("b")); }, true, "a"},
        {"last step without a final callback", [](auto& t, auto& q) { q.Add(t.Step("a")); }, false, "a"},
        {"false condition adds nothing",
         [](auto& t, auto& q) { q.Add(false, t.Step("a")).Add(true, t.Step("b")); }, true, "b,done"},
        {"condition picks the callback",
         [](auto& t, auto& q) { q.Add(false, t.Step("a"), t.Step("b")).Add(true, t.Step("c"), t.Step("d")); }, true,
         "b,c,done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Both branches are temporaries of the same type, so the queue is built in place without a
        // copy or move.
        DelayActionQueue queue = c.withComplete ? DelayActionQueue(Done()) : DelayActionQueue();
        c.build(*this, queue);
        // A queue that can still run returns itself, even when it is empty; a stopped one returns
        // null, as checked further down.
        EXPECT_EQ(queue.Run(), &queue);
        EXPECT_EQ(Trace(), c.trace);
        // Four more frames show that nothing was left over to arrive late.
        Advance(1);
        EXPECT_EQ(Trace(), c.trace);
    }
}

TEST_F(DelayActionQueueTest, AStepGoesOnLaterThroughItsHandle) {
    DelayActionQueue queue(Done());
    queue.Add(HeldStep("a")).Add(Step("b")).Run();
    EXPECT_EQ(Trace(), "a");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->queue(), &queue);
    held->Next();
    EXPECT_EQ(Trace(), "a,b,done");
}

TEST_F(DelayActionQueueTest, RunTwiceStartsAgainFromTheFirstStep) {
    DelayActionQueue queue(Done());
    queue.Add(Step("a")).Add(HeldStep("b"));
    queue.Run();
    queue.Run();
    EXPECT_EQ(Trace(), "a,b,a,b");
    // Next on the last step invokes the final callback each time it is called, so two calls leave
    // two "done" entries.
    held->Next();
    held->Next();
    EXPECT_EQ(Trace(), "a,b,a,b,done,done");
}

TEST_F(DelayActionQueueTest, WaitsRunOnScaledTime) {
    DelayActionQueue queue(Done());
    // The second wait starts only when "s" goes on. With "s" due at 1 s, "late" is due at about 3
    // s; the checks at 2.75 s and 3.5 s lie on either side of it.
    queue.AddDelay(1).Add(Step("s")).Add(2, Step("late")).Run();
    Advance(0.75f);
    EXPECT_EQ(Trace(), "");
    Advance(0.5f);
    EXPECT_EQ(Trace(), "s");
    Advance(1.5f);
    EXPECT_EQ(Trace(), "s");
    Advance(0.75f);
    EXPECT_EQ(Trace(), "s,late,done");
}

TEST_F(DelayActionQueueTest, WaitsStandStillAtTimeScaleZero) {
    DelayActionQueue queue(Done());
    queue.AddDelay(1).Add(Step("s")).Run();
    host->SetTimeScale(0);
    // Twenty frames pass here, but scaled time does not move, so the one-second wait is still
    // whole when the scale returns to 1.
    Advance(5);
    EXPECT_EQ(Trace(), "");
    host->SetTimeScale(1);
    Advance(1.25f);
    EXPECT_EQ(Trace(), "s,done");
}

TEST_F(DelayActionQueueTest, NextAfterAndDelayedRunReplaceTheirPendingCall) {
    DelayActionQueue queue(Done());
    queue.Add(HeldStep("a")).Add(Step("b"));
    queue.Run(2);
    Advance(1);
    queue.Run(2);  // replaces the first: the queue starts once, two seconds from here
    // This is 2.5 s after the first Run(2), whose call would have come at 2 s, but only 1.5 s
    // after the second.
    Advance(1.5f);
    EXPECT_EQ(Trace(), "");
    Advance(0.75f);
    EXPECT_EQ(Trace(), "a");

    held->NextAfter(2);
    Advance(1);
    held->NextAfter(2);
    Advance(1.5f);
    EXPECT_EQ(Trace(), "a");
    Advance(0.75f);
    EXPECT_EQ(Trace(), "a,b,done");
    // Long enough for a replaced call to show up if one were still pending.
    Advance(3);
    EXPECT_EQ(Trace(), "a,b,done");
}

// Whatever was pending when the queue stopped, no callback of it runs afterwards.
TEST_F(DelayActionQueueTest, AStoppedQueueNeverCallsBack) {
    const struct {
        const char* name;
        std::function<void(DelayActionQueueTest&, DelayActionQueue&)> start;
    } cases[] = {
        {"waiting step", [](auto& t, auto& q) { q.Add(1, t.Step("w")).Run(); }},
        {"waiting step kept by a handle from an earlier run",
         [](auto& t, auto& q) {
             // The first run fires "w" after its wait and stores the handle; the second run then
             // leaves a new wait pending while that handle exists. The trace before the stop is
             // therefore "w", not empty.
             q.Add(1, t.HeldStep("w")).Run();
             t.Advance(1.25f);
             q.Run();
         }},
        {"plain wait before a step", [](auto& t, auto& q) { q.AddDelay(1).Add(t.Step("s")).Run(); }},
        {"delayed run", [](auto& t, auto& q) { q.Add(t.Step("s")).Run(1); }},
        {"next after a delay",
         [](auto& t, auto& q) {
             q.Add([](DelayAction& step) { step.NextAfter(1); }).Add(t.Step("s")).Run();
         }},
        {"held step going on later", [](auto& t, auto& q) { q.Add(t.HeldStep("h")).Add(t.Step("s")).Run(); }},
    };
    for (const bool destroyInstead : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (destroyInstead ? " (queue destroyed)" : " (stopped)"));
            trace.clear();
            held.reset();
            auto queue = std::make_unique<DelayActionQueue>(Done());
            c.start(*this, *queue);
            // Some cases have already recorded a step by now, so silence means an unchanged trace
            // rather than an empty one.
            const std::string before = Trace();
            if (destroyInstead) {
                queue.reset();
            } else {
                queue->Stop();
                EXPECT_TRUE(queue->isStopped());
                EXPECT_TRUE(queue->steps().empty());
            }
            if (held) {
                // The handle outlives the queue in both variants. It must have been detached, so
                // that Next and NextAfter do nothing instead of reaching a queue that is gone.
                held->Next();
                held->NextAfter(0.5f);
                EXPECT_TRUE(held->isDisposed());
                EXPECT_EQ(held->queue(), nullptr);
            }
            // Two seconds outlast the longest wait in the table, 1 s, and the 0.5 s asked for
            // through the handle.
            Advance(2);
            if (queue) {
                // Stopping is final: a later Run is refused with null and starts nothing, which
                // the frames after it confirm.
                EXPECT_EQ(queue->Run(), nullptr);
            }
            Advance(2);
            EXPECT_EQ(Trace(), before);
        }
    }
}

TEST_F(DelayActionQueueTest, StopOrClearFromInsideAStep) {
    auto queue = std::make_unique<DelayActionQueue>(Done());
    queue->Add([&](DelayAction& step) {
              trace.push_back("a");
              // The queue stops while this step's callback is still executing, so the Next that
              // follows must neither start "b" nor call the final callback.
              queue->Stop();
              step.Next();
          })
        .Add(Step("b"));
    queue->Run();
    EXPECT_EQ(Trace(), "a");

    // The owner lets the queue go from its final callback.
    trace.clear();
    queue = std::make_unique<DelayActionQueue>([&] {
        trace.push_back("done");
        // This destroys the queue while its Run call is still on the stack, so the queue must not
        // touch its own members once the final callback has returned.
        queue.reset();
    });
    queue->Add(Step("a")).Add(Step("b")).Run();
    EXPECT_EQ(Trace(), "a,b,done");
    EXPECT_EQ(queue, nullptr);
}

TEST_F(DelayActionQueueTest, AClearedQueueCanBeFilledAndRunAgain) {
    DelayActionQueue queue(Done());
    queue.Add(1, Step("old")).Run();
    // Unlike Stop, Clear leaves the queue usable: the pending wait and the old steps go, but new
    // steps can be added and run.
    queue.Clear();
    queue.Add(Step("new")).Run();
    Advance(2);
    EXPECT_EQ(Trace(), "new");  // the old wait stays silent, and the final callback was dropped
    EXPECT_FALSE(queue.isStopped());
}

}  // namespace
