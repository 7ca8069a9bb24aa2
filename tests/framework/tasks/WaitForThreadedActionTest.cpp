/*
 * Checks that a routine which yields a threaded action stays suspended until the action returns,
 * throws or is aborted, and goes on in a frame after that. The tests call Join before they look at
 * the result, so the end of the worker thread is certain and nothing depends on timing. Actions
 * that must last are held by a condition variable that a stop request can also wake.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>

#include "engine/scene/Routine.h"
#include "framework/tasks/WaitForThreadedAction.h"
#include "framework/time/CoroutineMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class WaitForThreadedActionTest : public qxtest::FrameworkTest {
protected:
    // Starts a routine that waits on the wait and then marks itself resumed.
    void WaitIn(std::shared_ptr<WaitForThreadedAction> wait) {
        CoroutineMgr::Instance()->StartRoutine(Waiting(std::move(wait), resumed));
    }
    // The coroutine keeps its own copy of the shared pointer, so the wait lives as long as the
    // routine needs it. The flag is kept as a reference and has to outlive the routine, which is
    // why it is a member of the fixture.
    static engine::Routine Waiting(std::shared_ptr<WaitForThreadedAction> wait, bool& resumed) {
        co_yield std::move(wait);
        resumed = true;
    }

    bool resumed = false;
};

// Blocks until the test lets it go or the wait asks it to stop.
struct HeldAction {
    void operator()(std::stop_token stop) const {
        std::unique_lock lock(*mutex);
        // Returns when the flag is set or a stop is requested, whichever comes first. The stop
        // token is what lets Abort and the destructor end an action that nobody releases.
        cv->wait(lock, stop, [this] { return *released; });
    }
    // The state sits behind shared pointers because the wait is given a copy of the action.
    // Release on the test's own copy thereby reaches the one that runs on the thread.
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::condition_variable_any> cv = std::make_shared<std::condition_variable_any>();
    std::shared_ptr<bool> released = std::make_shared<bool>(false);

    void Release() const {
        {
            std::lock_guard lock(*mutex);
            *released = true;
        }
        cv->notify_all();
    }
};

TEST_F(WaitForThreadedActionTest, AnActionThatReturnsAtOnceLetsTheRoutineGoOnInTheNextFrame) {
    bool ran = false;
    auto wait = std::make_shared<WaitForThreadedAction>([&ran] { ran = true; }, ThreadPriority::AboveNormal);
    WaitIn(wait);
    // Even if the thread has already ended, the routine goes on in a frame and not at the moment
    // the action returns.
    EXPECT_FALSE(resumed);
    wait->Join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(wait->IsWaiting());
    Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(WaitForThreadedActionTest, TheRoutineWaitsFrameAfterFrameUntilTheActionEnds) {
    HeldAction held;
    auto wait = std::make_shared<WaitForThreadedAction>(held);
    WaitIn(wait);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(wait->IsWaiting());
    EXPECT_FALSE(resumed);
    held.Release();
    wait->Join();
    Frame();
    EXPECT_TRUE(resumed);
}

TEST_F(WaitForThreadedActionTest, AThrowingActionIsLoggedAndItsWaitEnds) {
    auto wait = std::make_shared<WaitForThreadedAction>([] { throw std::runtime_error("unpack broke"); });
    WaitIn(wait);
    wait->Join();
    // An exception ends the wait just as a normal return does, so the routine can't be stuck
    // behind a broken action.
    EXPECT_FALSE(wait->IsWaiting());
    Frame();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[WaitForThreadedAction]action failed: unpack broke"), 1);
}

TEST_F(WaitForThreadedActionTest, AbortEndsTheWaitAtOnceAndAsksTheActionToStop) {
    HeldAction held;
    auto wait = std::make_shared<WaitForThreadedAction>(held);
    WaitIn(wait);
    Frame();
    EXPECT_FALSE(resumed);
    wait->Abort();
    // The wait is over as soon as Abort returns, without joining the thread first. The action is
    // not released in this test, so the stop request is all that can end it.
    EXPECT_FALSE(wait->IsWaiting());
    Frame();
    EXPECT_TRUE(resumed);
    wait->Join();  // ends: the action saw its stop token
}

TEST_F(WaitForThreadedActionTest, DestroyingTheWaitStopsAndJoinsItsThread) {
    HeldAction held;
    {
        // Lives on the stack, so the closing brace runs the destructor while the action is still
        // held.
        WaitForThreadedAction wait(held);
        EXPECT_TRUE(wait.IsWaiting());
    }  // would hang here if the destructor neither asked the action to stop nor joined it
    SUCCEED();
}

}  // namespace
