/*
 * Checks the limit and the shutdown of the worker pool, and the order in which actions posted to
 * the main thread run. Worker items are held at gates and report through latches, so a test knows
 * how many slots are taken without sleeping for a guessed time. Main-thread actions write to a
 * trace that is filled when Frame runs the queues. The manager is shared, so tests that start
 * workers stop the pool before their local gates and latches go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/tasks/ThreadMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// A door that threads wait at until the test opens it. Opening twice is
// harmless; the destructor opens it and waits until every waiter has left, so
// no worker is left waiting, or touching a gone gate, when a check fails.
class Gate {
public:
    ~Gate() {
        Open();
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return waiters_ == 0; });
    }
    void Open() {
        {
            // The flag changes under the lock. Otherwise a thread that has just found the gate
            // shut, but is not yet asleep, could miss the notification and wait for good.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        ++waiters_;
        cv_.wait(lock, [this] { return open_; });
        --waiters_;
        // Wakes the destructor, which waits for the count to reach zero. The notification is sent
        // with the lock still held, so the destructor can't go on before this thread is done with
        // the condition variable.
        cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
    int waiters_ = 0;
};

// Spins until the condition holds: a caller blocked inside the pool gives no
// other signal, so the test looks at the state it exposes.
template <typename Condition>
void SpinUntil(Condition condition) {
    while (!condition()) std::this_thread::yield();
}

// Stops the pool when the test body ends. Declared first in a body, it goes
// last, so every work item has ended before the latches and gates it uses go.
class PoolStopper {
public:
    explicit PoolStopper(ThreadMgr* mgr) : mgr_(mgr) {}
    ~PoolStopper() {
        // A test may build the stopper before it has checked the manager for null, hence the
        // guard.
        if (mgr_) mgr_->Dispose();
    }
    // A copy would stop the pool at the end of its own scope, while the body might still be
    // posting work.
    PoolStopper(const PoolStopper&) = delete;
    PoolStopper& operator=(const PoolStopper&) = delete;

private:
    ThreadMgr* mgr_;
};

class ThreadMgrTest : public qxtest::FrameworkTest {
protected:
    ThreadMgrTest() : mgr(ThreadMgr::Instance()) {}

    std::string Trace() const {
        std::string out;
        for (const auto& t : trace) out += (out.empty() ? "" : ",") + t;
        return out;
    }
    // The name is copied into the action, because the action runs long after this call has
    // returned. It writes to the trace without a lock, so it may be posted to the main-thread
    // queues but not run as a worker item.
    Action<> Record(std::string name) {
        return [this, name] { trace.push_back(name); };
    }

    ThreadMgr* mgr;
    std::vector<std::string> trace;  // main thread only
};

TEST_F(ThreadMgrTest, ANinthWorkItemWaitsUntilOneOfEightEnds) {
    const PoolStopper stopPool(mgr);
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(ThreadMgr::MAX_THREAD_COUNT, 8);
    // One gate per item, so that the test can free a single slot while the other seven stay taken.
    Gate release[8];
    std::latch eightStarted(8);
    for (int i = 0; i < 8; ++i) {
        // i is captured by value, since the loop has moved on by the time the worker reads it. The
        // other captures are locals that outlive the item.
        EXPECT_TRUE(mgr->RunAsyncThread([&, i] {
            eightStarted.count_down();
            release[i].Wait();
        }));
    }
    eightStarted.wait();
    EXPECT_EQ(mgr->runningCount(), 8);

    std::atomic<bool> ninthStarted{false};
    std::atomic<bool> ninthCallReturned{false};
    std::latch ninthRan(1);
    // The ninth call blocks its caller while the pool is full. It is made from a thread of its
    // own, so the test body stays free to look at the state and to open a gate.
    std::thread caller([&] {
        mgr->RunAsyncThread([&] {
            ninthStarted = true;
            ninthRan.count_down();
        });
        ninthCallReturned = true;
    });
    // The second condition ends the spin when the ninth item starts too early, so that mistake
    // shows as a failed check and not as a hang.
    SpinUntil([&] { return mgr->waitingCallerCount() == 1 || ninthStarted; });
    EXPECT_FALSE(ninthStarted);
    EXPECT_FALSE(ninthCallReturned);
    EXPECT_EQ(mgr->runningCount(), 8);

    release[5].Open();
    ninthRan.wait();
    // The call returns on the other thread, so the flag it sets afterwards is certain only once
    // that thread has been joined.
    caller.join();
    EXPECT_TRUE(ninthCallReturned);
    for (auto& gate : release) gate.Open();
}

TEST_F(ThreadMgrTest, AWorkItemPostingWhileEightRunIsNotBlockedAndItsItemTakesTheNextSlot) {
    const PoolStopper stopPool(mgr);
    Gate release[8];
    std::latch eightStarted(8);
    std::atomic<bool> posted{false};
    std::atomic<bool> childStarted{false};
    std::latch childRan(1);
    EXPECT_TRUE(mgr->RunAsyncThread([&] {
        // This item counts itself and then waits for the other seven, so its post below is sure to
        // find all eight slots taken.
        eightStarted.arrive_and_wait();
        mgr->RunAsyncThread([&] {
            childStarted = true;
            childRan.count_down();
        });
        posted = true;
        release[0].Wait();
    }));
    for (int i = 1; i < 8; ++i) {
        EXPECT_TRUE(mgr->RunAsyncThread([&, i] {
            eightStarted.count_down();
            release[i].Wait();
        }));
    }
    // Ends on either result: the post went through, or its caller is counted as waiting. If the
    // post did block, the check below fails and the spin does not go on for ever.
    SpinUntil([&] { return posted || mgr->waitingCallerCount() > 0; });
    EXPECT_TRUE(posted) << "the work item was held up by its own post";
    EXPECT_FALSE(childStarted);
    EXPECT_EQ(mgr->runningCount(), 8);

    // Only the posting item is let go, so the child gets its slot while the other seven are still
    // held.
    release[0].Open();
    childRan.wait();
    for (auto& gate : release) gate.Open();
}

TEST_F(ThreadMgrTest, AFailingWorkItemIsLoggedAndGivesBackItsSlot) {
    const PoolStopper stopPool(mgr);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(mgr->RunAsyncThread([] { throw std::runtime_error("item broke"); }));
    std::latch ninthRan(1);
    // Would wait for good if the failing items kept their slots.
    EXPECT_TRUE(mgr->RunAsyncThread([&] { ninthRan.count_down(); }));
    ninthRan.wait();
    // The latch is counted down inside the item, before its slot is given back, so the count of
    // running items may still be above zero for a moment.
    SpinUntil([&] { return mgr->runningCount() == 0; });
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ThreadMgr]RunAsyncThread work item failed: item broke"), 8);
}

TEST_F(ThreadMgrTest, ActionsPostedFromAWorkerRunOnTheMainThreadNextFrameInPostingOrder) {
    const PoolStopper stopPool(mgr);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::latch posted(1);
    EXPECT_TRUE(mgr->RunAsyncThread([&] {
        for (int i = 0; i < 5; ++i) {
            // i is copied because the loop on the worker ends long before the action runs. The
            // trace and ranOn are touched on the main thread alone, so they need no lock.
            mgr->RunMainThread([&, i] {
                trace.push_back(std::to_string(i));
                ranOn.push_back(std::this_thread::get_id());
            });
        }
        posted.count_down();
    }));
    // Makes sure that all five posts are queued before the frame runs. Otherwise some could slip
    // into a later frame.
    posted.wait();
    EXPECT_EQ(Trace(), "") << "nothing runs inside the post";
    Frame();
    EXPECT_EQ(Trace(), "0,1,2,3,4");
    for (const auto& id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST_F(ThreadMgrTest, ActionsPostedWhileABatchRunsWaitForTheNextBatch) {
    // The immediate batch is taken as it stands when its pass begins, so an action posted from
    // inside it runs in the next frame. The delayed pass comes after it and takes its own batch
    // only then.
    mgr->RunMainThread([this] {
        trace.push_back("first");
        mgr->RunMainThread(Record("posted by first"));
        // The delayed pass of this frame has not begun yet, so it takes this one.
        mgr->RunMainThread(-1, Record("delayed by first"));
    });
    // A delay of -1 is due at once, yet it still goes through the delayed pass. This action was
    // queued before the frame, so it runs ahead of "delayed by first".
    mgr->RunMainThread(-1, [this] {
        trace.push_back("delayed");
        mgr->RunMainThread(-1, Record("delayed by delayed"));
    });
    Frame();
    EXPECT_EQ(Trace(), "first,delayed,delayed by first");
    trace.clear();
    Frame();
    EXPECT_EQ(Trace(), "posted by first,delayed by delayed");
}

TEST_F(ThreadMgrTest, DueDelayedActionsRunInPostingOrderAfterTheImmediateBatch) {
    // The 2 second action is posted first. After the frames of 0.5 and 2 seconds the clock stands
    // at 2.5, both are due, and the order of posting decides, not the due time.
    mgr->RunMainThread(2, Record("2 s"));
    mgr->RunMainThread(1, Record("1 s"));
    mgr->RunMainThread(Record("now"));
    Frame(0.5f);
    EXPECT_EQ(Trace(), "now");
    trace.clear();
    Frame(2.0f);  // both are due in this frame
    EXPECT_EQ(Trace(), "2 s,1 s");
}

TEST_F(ThreadMgrTest, DelayedActionsStandStillWhileTheTimeScaleIsZero) {
    host->SetTimeScale(0);
    mgr->RunMainThread(1, Record("delayed"));
    // Five seconds at time scale 0 add nothing to the clock that delays are measured by. The two
    // half seconds at scale 1 then make up the full second, and an action runs in the frame that
    // reaches its due time exactly.
    Frame(5.0f);
    EXPECT_EQ(Trace(), "");
    host->SetTimeScale(1);
    Frame(0.5f);
    EXPECT_EQ(Trace(), "");
    Frame(0.5f);
    EXPECT_EQ(Trace(), "delayed");
}

TEST_F(ThreadMgrTest, ADelayedPostFromAWorkerCountsFromTheFramesScaledClock) {
    const PoolStopper stopPool(mgr);
    // Moves the clock to 10 before the post, so the action is due at 11. If the delay were counted
    // from zero, it would be due at 1 and would run in the first frame below, at 10.5.
    Frame(10.0f);
    std::latch posted(1);
    EXPECT_TRUE(mgr->RunAsyncThread([&] {
        mgr->RunMainThread(1, Record("delayed"));
        posted.count_down();
    }));
    posted.wait();
    Frame(0.5f);
    EXPECT_EQ(Trace(), "");
    Frame(0.5f);
    EXPECT_EQ(Trace(), "delayed");
}

TEST_F(ThreadMgrTest, AFailingMainThreadActionIsLoggedAndTheRestOfTheFrameStillRuns) {
    // Each queue gets a throwing action followed by a recording one, so the trace shows that a
    // failure is caught per action and not per batch.
    mgr->RunMainThread([] { throw std::runtime_error("main broke"); });
    mgr->RunMainThread(Record("after"));
    mgr->RunMainThread(-1, [] { throw std::runtime_error("delayed broke"); });
    mgr->RunMainThread(-1, Record("delayed after"));
    Frame();
    EXPECT_EQ(Trace(), "after,delayed after");
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ThreadMgr]RunMainThread action failed: main broke"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ThreadMgr]RunMainThread delayed action failed: delayed broke"), 1);
}

TEST_F(ThreadMgrTest, DisposeWaitsForQueuedItemsAndThenRefusesNewOnes) {
    Gate release;
    std::atomic<int> finished{0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(mgr->RunAsyncThread([&] {
            release.Wait();
            ++finished;
        }));
    }
    // The gate has to open before Dispose, which waits for the items: with the gate shut they
    // could not end and the call would not return.
    release.Open();
    mgr->Dispose();
    // All eight have finished, even those that were still behind the gate or not yet started when
    // Dispose was called.
    EXPECT_EQ(finished, 8);
    EXPECT_EQ(mgr->runningCount(), 0);
    EXPECT_FALSE(mgr->RunAsyncThread([] {}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ThreadMgr]RunAsyncThread refused: the worker pool is stopped"), 1);
    EXPECT_FALSE(mgr->RunAsyncThread(Action<>())) << "an empty action is never queued";
}

}  // namespace
