/*
 * Drives coroutine routines through the scheduler frame by frame and checks when they resume, and
 * what ends them. A test starts a routine on an owner component, steps the host by chosen frame
 * lengths, and reads marks or frame numbers that the routine wrote into the test's locals. A first
 * step runs inside StartRoutine, so expected counts include one step before any frame has passed.
 * Later steps depend on the yielded wait, and a routine ends early when its owner goes away, it is
 * stopped, or it throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/scene/RoutineScheduler.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class Owner : public Component {};

class RoutineTest : public qxtest::HostTest {
protected:
    // The base class has already built host by now. The pointer is not owning: the component
    // belongs to the scene object created here.
    RoutineTest() { owner = host->CreateObject("owner")->AddComponent<Owner>(); }
    Owner* owner;
};

// The wait is taken by value and so lives in the coroutine's frame, but marks is a bare pointer
// and must outlive the routine. The leading 0 shows that the body has begun, and mark shows that
// it resumed after the wait.
Routine WaitThen(Wait wait, std::vector<int>* marks, int mark) {
    marks->push_back(0);
    std::visit([](auto&) {}, wait);
    // Yield the given wait, then record the frame on which we resumed.
    if (auto* w = std::get_if<WaitSeconds>(&wait)) co_yield *w;
    else if (auto* r = std::get_if<WaitRealSeconds>(&wait)) co_yield *r;
    else if (std::holds_alternative<WaitEndOfFrame>(wait)) co_yield kEndOfFrame;
    else if (std::holds_alternative<WaitFixedStep>(wait)) co_yield kFixedStep;
    else co_yield kNextFrame;
    marks->push_back(mark);
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    std::vector<int> marks;
    owner->StartRoutine(WaitThen(WaitNextFrame{}, &marks, 1));
    EXPECT_EQ(marks, std::vector<int>{0});
    Frame();
    EXPECT_EQ(marks, (std::vector<int>{0, 1}));
}

TEST_F(RoutineTest, ScaledWaitResumesOnFirstFramePastItAndNeverWhileScaleIsZero) {
    std::vector<int> marks;
    std::vector<int> resumedFrame;
    // A coroutine lambda reaches its captures through the closure object, so the lambda must stay
    // a named local while its routine can still resume. A temporary closure would leave the
    // captures dangling after the first suspension.
    auto routine = [&]() -> Routine {
        co_yield WaitSeconds{0.1f};
        resumedFrame.push_back(host->time().frameCount);
    };
    owner->StartRoutine(routine());
    host->StepFrames(2, 0.04f);  // t = 0.08
    EXPECT_TRUE(resumedFrame.empty());
    Frame(0.04f);  // t = 0.12: the first frame past 0.1
    EXPECT_EQ(resumedFrame, std::vector<int>{3});

    resumedFrame.clear();
    // This wait begins at t = 0.12, and with the scale at 0 the scaled clock stays there, so a
    // hundred frames bring it no closer to its end.
    owner->StartRoutine(routine());
    host->SetTimeScale(0);
    host->StepFrames(100, 0.1f);
    EXPECT_TRUE(resumedFrame.empty());

    // A real-time wait resumes whatever the scale.
    owner->StartRoutine(WaitThen(WaitRealSeconds{0.25f}, &marks, 7));
    // Two frames give 0.2 s of real time, short of 0.25. The next reaches 0.3 and resumes the
    // routine, though the scale is still 0.
    host->StepFrames(2, 0.1f);
    EXPECT_EQ(marks, std::vector<int>{0});
    Frame(0.1f);
    EXPECT_EQ(marks, (std::vector<int>{0, 7}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    struct Order : Component {
        std::vector<std::string>* seen;
        void FixedUpdate() override { seen->push_back("fixed"); }
        void Update() override { seen->push_back("update"); }
        void LateUpdate() override { seen->push_back("late"); }
    };
    std::vector<std::string> seen;
    auto* o = host->CreateObject("order")->AddComponent<Order>();
    // Must be set before the first frame, because the update hooks push through this pointer.
    o->seen = &seen;
    Frame(0.0f);  // Start runs
    seen.clear();
    auto eof = [&]() -> Routine {
        co_yield kEndOfFrame;
        seen.push_back("eof");
    };
    auto fixed = [&]() -> Routine {
        co_yield kFixedStep;
        seen.push_back("after-fixed");
    };
    owner->StartRoutine(eof());
    owner->StartRoutine(fixed());
    // A 0.02 s frame holds one fixed step here. The fixed wait resumes between FixedUpdate and
    // Update, and the end-of-frame wait after LateUpdate.
    Frame(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "after-fixed", "update", "late", "eof"}));
}

TEST_F(RoutineTest, WaitObjectIsAskedOncePerFrame) {
    struct Countdown : WaitObject {
        int asks = 0;
        int left;
        explicit Countdown(int n) : left(n) {}
        bool KeepWaiting() override {
            ++asks;
            // Starting from 3, the asks leave 2, 1 and 0, so the third returns false and the
            // routine resumes in frame 3. An extra ask at the moment of the yield would bring the
            // resume forward to frame 2.
            return --left > 0;
        }
    };
    auto wait = std::make_shared<Countdown>(3);
    int resumedAt = 0;
    auto routine = [&]() -> Routine {
        co_yield std::shared_ptr<WaitObject>(wait);
        resumedAt = host->time().frameCount;
    };
    owner->StartRoutine(routine());
    host->StepFrames(5, 0.1f);
    EXPECT_EQ(wait->asks, 3);
    EXPECT_EQ(resumedAt, 3);

    bool flag = false;
    int predicateResume = 0;
    auto until = [&]() -> Routine {
        co_yield WaitUntil{[&] { return flag; }};
        predicateResume = host->time().frameCount;
    };
    owner->StartRoutine(until());
    host->StepFrames(2, 0.1f);
    // Changed between frames: the next frame asks the predicate and resumes the routine within
    // that same frame.
    flag = true;
    Frame();
    EXPECT_EQ(predicateResume, host->time().frameCount);
}

TEST_F(RoutineTest, RoutineWaitsForAnother) {
    std::vector<std::string> seen;
    auto child = [&]() -> Routine {
        seen.push_back("child-start");
        co_yield kNextFrame;
        co_yield kNextFrame;
        seen.push_back("child-end");
    };
    auto parent = [&]() -> Routine {
        seen.push_back("parent-start");
        // The child starts at once, inside the parent's step. When it ends in the second frame the
        // parent goes on in that frame, not one later.
        co_yield child();
        seen.push_back("parent-after");
    };
    owner->StartRoutine(parent());
    EXPECT_EQ(seen, (std::vector<std::string>{"parent-start", "child-start"}));
    Frame();
    EXPECT_EQ(seen.size(), 2u);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(Owner*)> end;
    };
    const std::vector<Case> cases = {
        {"object destroyed", [&](Owner* o) { host->Destroy(o->owner()); }},
        {"component destroyed", [&](Owner* o) { host->Destroy(o); }},
        {"object deactivated", [](Owner* o) { o->owner()->SetActive(false); }},
        {"parent deactivated", [](Owner* o) { o->owner()->parent()->SetActive(false); }},
        {"stopped by handle", [](Owner* o) { o->StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = host->CreateObject("parent");
        auto* o = host->CreateObject("o", parent)->AddComponent<Owner>();
        int ticks = 0;
        bool cleaned = false;
        auto loop = [&]() -> Routine {
            // Lives in the coroutine's frame. The loop has no exit, so this destructor runs when
            // the frame itself is destroyed, which is how the test sees the release.
            struct Guard {
                bool* flag;
                ~Guard() { *flag = true; }
            } guard{&cleaned};
            while (true) {
                ++ticks;
                co_yield kNextFrame;
            }
        };
        RoutineHandle h = o->StartRoutine(loop());
        Frame();
        // One tick came from StartRoutine and one from the frame. The count must still be 2 after
        // the stop and a further frame.
        EXPECT_EQ(ticks, 2);
        c.end(o);
        EXPECT_TRUE(cleaned) << "the routine's frame is released when it stops";
        EXPECT_FALSE(h.Running());
        Frame();
        EXPECT_EQ(ticks, 2);
        host->Destroy(parent);
        Frame();
    }
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    SceneObject* o = host->CreateObject("sleeping");
    auto* c = o->AddComponent<Owner>();
    o->SetActive(false);
    std::vector<int> marks;
    RoutineHandle h = c->StartRoutine(WaitThen(WaitNextFrame{}, &marks, 1));
    EXPECT_FALSE(h.Running());
    // Even the leading 0 is absent: calling the coroutine function runs none of its body, and the
    // refused start doesn't run it either.
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(log.Count(LogType::Error, "inactive"), 1);
}

TEST_F(RoutineTest, FailingStepEndsOnlyThatRoutine) {
    int other = 0;
    auto bad = [&]() -> Routine {
        co_yield kNextFrame;
        throw std::runtime_error("step failed on purpose");
    };
    auto good = [&]() -> Routine {
        while (true) {
            ++other;
            co_yield kNextFrame;
        }
    };
    RoutineHandle b = owner->StartRoutine(bad());
    owner->StartRoutine(good());
    host->StepFrames(3, 0.1f);
    EXPECT_FALSE(b.Running());
    // One step inside StartRoutine and three from the frames, so the exception in the first frame
    // cost this routine nothing.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(log.Count(LogType::Exception, "step failed on purpose"), 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesCleanly) {
    RoutineHandle self;
    int after = 0;
    auto r = [&]() -> Routine {
        // This yield is needed: self is assigned after StartRoutine returns, so a Stop in the
        // first step would act on an empty handle.
        co_yield kNextFrame;
        // Called from inside the running step. A coroutine may be destroyed only while suspended,
        // so the step first runs on to its next yield, from which it isn't resumed.
        self.Stop();
        co_yield kNextFrame;
        ++after;
    };
    self = owner->StartRoutine(r());
    host->StepFrames(3, 0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.Running());
}

}  // namespace
