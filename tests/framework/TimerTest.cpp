#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/AppRoots.h"
#include "framework/time/Timer.h"
#include "framework/time/TimerMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

bool Listed(const Timer& timer, const TimerTask* task) {
    for (const auto& t : timer.taskList()) {
        if (t.get() == task) return true;
    }
    return false;
}

class TimerTest : public qxtest::FrameworkTest {
protected:
    Timer* MakeTimer(TimerTimeSource source = TimerTimeSource::Time) {
        auto* timer = host->CreateObject("timer")->AddComponent<Timer>();
        timer->SetTimer("Test", source);
        return timer;
    }
    SimpleTimer* MakeSimpleTimer(TimerTimeSource source = TimerTimeSource::Time) {
        auto* timer = host->CreateObject("simple")->AddComponent<SimpleTimer>();
        timer->SetTimer("Test", source);
        return timer;
    }
    float Now() const { return host->time().time; }
};

// ---- Timer ----

TEST_F(TimerTest, TasksWithoutPositiveIntervalRunOnceAtOnceAndAreNotStored) {
    struct Case {
        const char* name;
        std::function<void(Timer&, TimerTask::Callback)> add;
    };
    const std::vector<Case> cases = {
        {"one-shot delay 0", [](Timer& t, TimerTask::Callback cb) { t.AddTimer(0, cb); }},
        {"one-shot negative delay", [](Timer& t, TimerTask::Callback cb) { t.AddTimer(-1, cb); }},
        {"repeat count 5 interval 0", [](Timer& t, TimerTask::Callback cb) { t.AddRepeatTimer(5, 0, cb); }},
        {"loop interval 0", [](Timer& t, TimerTask::Callback cb) { t.AddLoopTimer(0, cb); }},
        {"prepared task interval 0",
         [](Timer& t, TimerTask::Callback cb) { t.AddTimer(std::make_shared<TimerTask>(&t, 3, 0.0f, cb, TimerArgs{})); }},
    };
    Timer* timer = MakeTimer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        c.add(*timer, [&calls](TimerTask&) { ++calls; });
        EXPECT_EQ(calls, 1) << "runs during the add";
        EXPECT_TRUE(timer->taskList().empty());
        host->StepFrames(3, 1.0f);
        EXPECT_EQ(calls, 1);
    }
    timer->AddTimer(TimerTaskPtr{});  // a null task is ignored
    EXPECT_TRUE(timer->taskList().empty());
}

TEST_F(TimerTest, OneShotFiresInTheFirstFrameAtOrPastItsTriggerOnEveryClock) {
    for (auto source : {TimerTimeSource::Time, TimerTimeSource::UnscaledTime, TimerTimeSource::RealtimeSinceStartup}) {
        SCOPED_TRACE(TimerTimeSourceName(source));
        Timer* timer = MakeTimer(source);
        const float start = timer->GetTime();
        std::vector<float> fired;
        auto task = timer->AddTimer(1.0f, [&](TimerTask& t) { fired.push_back(t.owner->GetTime() - start); });
        EXPECT_FLOAT_EQ(task->triggerTime, start + 1.0f);
        host->StepFrames(3, 0.25f);
        EXPECT_TRUE(fired.empty());
        Frame(0.25f);
        EXPECT_EQ(fired, std::vector<float>{1.0f});
        EXPECT_TRUE(timer->taskList().empty());
        host->StepFrames(8, 0.25f);
        EXPECT_EQ(fired.size(), 1u);
        timer->Destroy();
    }
}

TEST_F(TimerTest, RepeatTaskFiresCountTimesAndLeavesTheListBeforeItsLastCallback) {
    Timer* timer = MakeTimer();
    struct Firing {
        float time;
        int count;
        bool listed;
    };
    std::vector<Firing> firings;
    auto task = timer->AddRepeatTimer(3, 1.0f, [&](TimerTask& t) {
        firings.push_back({Now(), t.count, Listed(*timer, &t)});
    });
    host->StepFrames(12, 0.5f);
    ASSERT_EQ(firings.size(), 3u);
    const Firing expected[] = {{1, 2, true}, {2, 1, true}, {3, 0, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(firings[i].time, expected[i].time) << i;
        EXPECT_EQ(firings[i].count, expected[i].count) << i;
        EXPECT_EQ(firings[i].listed, expected[i].listed) << i;
    }
    EXPECT_TRUE(timer->taskList().empty());
}

TEST_F(TimerTest, RepeatingTasksNeverCatchUpAndCountFromTheFrameTheyFiredIn) {
    struct Case {
        const char* name;
        int count;
        std::vector<float> deltas;
        std::vector<float> expectedFireTimes;
    };
    const std::vector<Case> cases = {
        {"loop after a 5 s frame fires once, next 1 s later", -1, {5, 0.5f, 0.5f, 0.5f}, {5, 6}},
        {"a counted task after a long frame fires once, then an interval after each firing", 3, {5, 0.25f, 1, 1}, {5, 6.25f, 7.25f}},
        {"frames longer than the interval drift the loop", -1, {0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f},
         {1.5f, 3.0f, 4.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Timer* timer = MakeTimer();
        const float start = Now();
        std::vector<float> fired;
        timer->AddRepeatTimer(c.count, 1.0f, [&](TimerTask&) { fired.push_back(Now() - start); });
        for (float dt : c.deltas) Frame(dt);
        EXPECT_EQ(fired, c.expectedFireTimes);
        timer->Destroy();
    }
}

TEST_F(TimerTest, SetActivePausesAndRearmsAFullIntervalFromTheSwitchOn) {
    Timer* timer = MakeTimer();
    std::vector<float> fired;
    auto task = timer->AddLoopTimer(5.0f, [&](TimerTask&) { fired.push_back(Now()); });
    Frame(1);
    task->SetActive(false);
    host->StepFrames(10, 1);  // t = 11: long past the old trigger time
    EXPECT_TRUE(fired.empty()) << "an inactive task is skipped";
    EXPECT_TRUE(Listed(*timer, task.get())) << "and keeps its place";

    task->SetActive(true);
    EXPECT_FLOAT_EQ(task->triggerTime, 16);
    Frame(1);
    task->SetActive(true);  // already active: the trigger time stays
    EXPECT_FLOAT_EQ(task->triggerTime, 16);
    host->StepFrames(3, 1);
    EXPECT_TRUE(fired.empty());
    Frame(1);
    EXPECT_EQ(fired, std::vector<float>{16});
    EXPECT_EQ(task->count, -1) << "switching does not touch the count";

    // A per-frame task keeps firing after a switch off and on; it has no trigger time.
    int frames = 0;
    auto perFrame = timer->AddFrameUpdateTimer([&](TimerTask&) { ++frames; });
    perFrame->SetActive(false);
    Frame(1);
    perFrame->SetActive(true);
    EXPECT_FLOAT_EQ(perFrame->triggerTime, 0);
    Frame(1);
    EXPECT_EQ(frames, 1);
}

TEST_F(TimerTest, NullClockReadsZeroSoOnlyPerFrameTasksFire) {
    auto* timer = host->CreateObject("unset")->AddComponent<Timer>();
    EXPECT_EQ(timer->timeSource(), TimerTimeSource::Null);
    int delayed = 0, perFrame = 0;
    timer->AddTimer(0.5f, [&](TimerTask&) { ++delayed; });
    auto frameTask = timer->AddFrameUpdateTimer([&](TimerTask&) { ++perFrame; });
    EXPECT_EQ(frameTask->count, Timer::INFINITE_LOOP);
    EXPECT_TRUE(frameTask->isFrameUpdate);
    host->StepFrames(10, 1);
    EXPECT_FLOAT_EQ(timer->GetTime(), 0);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(perFrame, 10);
}

TEST_F(TimerTest, TasksDueInOneFrameFireInTheOrderTheyWereAdded) {
    Timer* timer = MakeTimer();
    std::vector<std::string> order;
    auto note = [&](const char* name) { return [&order, name](TimerTask&) { order.push_back(name); }; };
    timer->AddTimer(2.0f, note("a"));
    timer->AddLoopTimer(1.0f, note("b"));
    timer->AddFrameUpdateTimer(note("frame"));
    timer->AddRepeatTimer(2, 1.5f, note("c"));
    Frame(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "frame", "c"}));
}

TEST_F(TimerTest, CallbacksChangingTheTimerWhileItFires) {
    struct Case {
        const char* name;
        // Adds the tasks; every callback notes its name in fired.
        std::function<void(Timer&, std::vector<std::string>& fired)> setup;
        std::vector<std::string> frame1, frame2;
    };
    auto note = [](std::vector<std::string>& fired, const char* name) {
        return [&fired, name](TimerTask&) { fired.push_back(name); };
    };
    const std::vector<Case> cases = {
        {"a task removed by an earlier callback still fires in that frame",
         [&](Timer& t, std::vector<std::string>& fired) {
             auto holder = std::make_shared<TimerTaskPtr>();
             t.AddLoopTimer(1, [&t, &fired, holder](TimerTask&) {
                 fired.push_back("a");
                 t.RemoveTimer(*holder);
             });
             *holder = t.AddLoopTimer(1, note(fired, "b"));
         },
         {"a", "b"},
         {"a"}},
        {"a task added by a callback is first considered on the next frame",
         [&](Timer& t, std::vector<std::string>& fired) {
             t.AddTimer(1, [&t, &fired, note](TimerTask&) {
                 fired.push_back("a");
                 t.AddFrameUpdateTimer(note(fired, "added"));
             });
         },
         {"a"},
         {"added"}},
        {"ClearAll from a callback ends the frame's firing",
         [&](Timer& t, std::vector<std::string>& fired) {
             t.AddTimer(1, [&t, &fired](TimerTask&) {
                 fired.push_back("a");
                 t.ClearAll();
             });
             t.AddTimer(1, note(fired, "b"));
         },
         {"a"},
         {}},
        {"a task disposing itself fires no more",
         [&](Timer& t, std::vector<std::string>& fired) {
             t.AddLoopTimer(1, [&fired](TimerTask& self) {
                 fired.push_back("a");
                 self.Dispose();
             });
             t.AddLoopTimer(1, note(fired, "b"));
         },
         {"a", "b"},
         {"b"}},
        {"destroying the timer from a callback ends the frame's firing",
         [&](Timer& t, std::vector<std::string>& fired) {
             t.AddTimer(1, [&t, &fired](TimerTask&) {
                 fired.push_back("a");
                 t.Destroy();
             });
             t.AddTimer(1, note(fired, "b"));
         },
         {"a"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Timer* timer = MakeTimer();
        const engine::Ref<Timer> ref = timer->refAs<Timer>();
        std::vector<std::string> fired;
        c.setup(*timer, fired);
        Frame(1);
        EXPECT_EQ(fired, c.frame1);
        fired.clear();
        Frame(1);
        EXPECT_EQ(fired, c.frame2);
        if (Timer* alive = ref.get()) alive->Destroy();
    }
}

TEST_F(TimerTest, RealtimeIsReadLiveWithinAFrame) {
    Timer* realtime = MakeTimer(TimerTimeSource::RealtimeSinceStartup);
    Timer* unscaled = MakeTimer(TimerTimeSource::UnscaledTime);
    const float r0 = realtime->GetTime();
    TimerTaskPtr added;
    // The first callback of the frame spends half a second of real time.
    auto first = realtime->AddLoopTimer(1, [&](TimerTask&) {
        host->manualRealClock()->Advance(0.5);
        added = realtime->AddTimer(1, [](TimerTask&) {});
    });
    auto second = realtime->AddLoopTimer(1, [](TimerTask&) {});
    auto unscaledTask = unscaled->AddLoopTimer(1, [](TimerTask&) {});
    Frame(1);
    EXPECT_FLOAT_EQ(first->triggerTime, r0 + 2.0f) << "re-armed before its callback ran";
    EXPECT_FLOAT_EQ(second->triggerTime, r0 + 2.5f) << "re-armed after the clock moved on";
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->triggerTime, r0 + 2.5f);
    EXPECT_FLOAT_EQ(realtime->GetTime(), r0 + 1.5f);
    EXPECT_FLOAT_EQ(unscaled->GetTime(), 1.0f) << "the frame clocks stay at the frame's start";
    EXPECT_FLOAT_EQ(unscaledTask->triggerTime, 2.0f);
}

TEST_F(TimerTest, CountsOfZeroAndBelowMinusOneNeverRunOut) {
    for (int count : {0, -5}) {
        SCOPED_TRACE(count);
        Timer* timer = MakeTimer();
        int fired = 0;
        auto task = timer->AddRepeatTimer(count, 1, [&](TimerTask&) { ++fired; });
        host->StepFrames(10, 1);
        EXPECT_EQ(fired, 10);
        EXPECT_TRUE(Listed(*timer, task.get()));
        timer->Destroy();
    }
}

TEST_F(TimerTest, AFailingCallbackEndsThePassAndTheTasksBehindItFireNextFrame) {
    Timer* timer = MakeTimer();
    std::vector<std::string> fired;
    timer->AddLoopTimer(1, [&](TimerTask&) {
        fired.push_back("a");
        throw std::runtime_error("boom");
    });
    timer->AddTimer(1, [&](TimerTask&) { fired.push_back("b"); });
    Frame(1);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_EQ(log.Count(engine::LogType::Exception, "boom"), 1);
    Frame(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"})) << "b was not re-armed, so it is still due";
    Frame(0.75f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "a"})) << "a was re-armed before it failed";
}

TEST_F(TimerTest, ARemovedTaskAddedAgainKeepsItsTriggerTime) {
    Timer* timer = MakeTimer();
    int fired = 0;
    auto task = timer->AddTimer(1, [&](TimerTask&) { ++fired; });
    task->Dispose();
    host->StepFrames(3, 1);
    EXPECT_EQ(fired, 0);
    timer->AddTimer(task);
    EXPECT_FLOAT_EQ(task->triggerTime, 1);
    Frame(0.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ADestroyedTimerIgnoresRemovesAndTakesNoTasks) {
    Timer* timer = MakeTimer();
    int fired = 0;
    auto task = timer->AddLoopTimer(1, [&](TimerTask&) { ++fired; });
    timer->Destroy();
    EXPECT_TRUE(timer->IsDestroyed());
    EXPECT_TRUE(timer->taskList().empty());
    timer->RemoveTimer(task);
    task->Dispose();
    auto late = timer->AddTimer(0, [&](TimerTask&) { ++fired; });
    ASSERT_TRUE(late);
    EXPECT_TRUE(timer->taskList().empty());
    EXPECT_EQ(fired, 0);
    Frame(2);
    EXPECT_FALSE(task->owner) << "the task's owner reads as gone";
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, ACallbackThatEmptiesItsTimerKeepsItsTaskUntilItReturns) {
    struct Case {
        const char* name;
        std::function<void(Timer&)> empty;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases = {
        {"ClearAll", [](Timer& t) { t.ClearAll(); }, {"a"}},
        {"Destroy", [](Timer& t) { t.Destroy(); }, {"a"}},
        {"another pass of the same timer, which fires the rest", [](Timer& t) { t.Update(); }, {"b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Timer* timer = MakeTimer();
        const engine::Ref<Timer> ref = timer->refAs<Timer>();
        std::vector<std::string> fired;
        std::weak_ptr<TimerTask> watch;
        bool aliveAfterEmptying = false;
        // Only the timer holds the one-shot, and it lists it no more once it fires.
        watch = timer->AddTimer(1, [&](TimerTask& self) {
            c.empty(*timer);
            aliveAfterEmptying = !watch.expired();
            self.args.emplace_back(std::string("a"));
            fired.push_back(std::any_cast<std::string>(self.args.back()));
        });
        timer->AddTimer(1, [&](TimerTask&) { fired.push_back("b"); });
        Frame(1);
        EXPECT_TRUE(aliveAfterEmptying);
        EXPECT_EQ(fired, c.fired);
        EXPECT_TRUE(watch.expired()) << "let go of once its callback returned";
        if (Timer* alive = ref.get()) alive->Destroy();
    }
}

TEST_F(TimerTest, ClearAllBetweenFramesLetsGoOfEveryTask) {
    Timer* timer = MakeTimer();
    const std::weak_ptr<TimerTask> watch[] = {
        timer->AddTimer(1, [](TimerTask&) {}),
        timer->AddLoopTimer(1, [](TimerTask&) {}),
        timer->AddFrameUpdateTimer([](TimerTask&) {}),
    };
    Frame(1);
    timer->ClearAll();
    for (const auto& w : watch) EXPECT_TRUE(w.expired());
}

// ---- SimpleTimer ----

struct Target {
    int hits = 0;
    std::vector<float>* times = nullptr;
    void Hit() {
        ++hits;
        if (times) times->push_back(engine::Host::Current().time().time);
    }
};

TEST_F(TimerTest, SimpleTimerKeysAreComparedAsDelegates) {
    SimpleTimer* timer = MakeSimpleTimer();
    EXPECT_EQ(timer->timerName(), "Test_Time");
    std::vector<float> times;
    Target target{0, &times};
    timer->AddTimer(2, Action<>(&target, &Target::Hit));
    Frame(1);
    timer->AddTimer(5, Action<>(&target, &Target::Hit));  // an equal action: rescheduled
    ASSERT_EQ(timer->dueTimes().size(), 1u);
    EXPECT_FLOAT_EQ(*timer->dueTimes().Find(Action<>(&target, &Target::Hit)), 6);
    host->StepFrames(10, 1);
    EXPECT_EQ(times, std::vector<float>{6});

    // Bound lambdas with the same owner and identity are one key; plain lambdas never are.
    int bound = 0, plain = 0;
    timer->AddTimer(1, Action<>::Bind(&target, 7, [&] { ++bound; }));
    timer->AddTimer(1, Action<>::Bind(&target, 7, [&] { ++bound; }));
    timer->AddTimer(1, [&] { ++plain; });
    timer->AddTimer(1, [&] { ++plain; });
    EXPECT_EQ(timer->dueTimes().size(), 3u);
    Frame(1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(plain, 2);
}

TEST_F(TimerTest, SimpleTimerRunsNonPositiveDelaysAtOnceAndIgnoresNull) {
    SimpleTimer* timer = MakeSimpleTimer();
    int runs = 0;
    timer->AddTimer(0, [&] { ++runs; });
    timer->AddTimer(-2, [&] { ++runs; });
    timer->AddTimer(1, Action<>{});
    timer->RemoveTimer(Action<>{});
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(timer->dueTimes().empty());
}

TEST_F(TimerTest, SimpleTimerRunsDueActionsInEntryOrderAndNewActionsTakeFreedEntries) {
    SimpleTimer* timer = MakeSimpleTimer();
    std::vector<std::string> order;
    auto act = [&](int id, const char* name) { return Action<>::Bind(timer, id, [&order, name] { order.push_back(name); }); };
    timer->AddTimer(3, act(1, "a"));
    timer->AddTimer(1, act(2, "b"));
    timer->AddTimer(2, act(3, "c"));
    timer->AddTimer(1, act(4, "d"));
    timer->RemoveTimer(act(2, "b"));
    timer->RemoveTimer(act(4, "d"));
    timer->AddTimer(1, act(5, "e"));  // takes d's entry, the last freed
    timer->AddTimer(1, act(6, "f"));  // takes b's entry
    timer->AddTimer(1, act(7, "g"));  // after all others
    timer->AddTimer(1, act(1, "a"));  // rescheduling keeps a's entry
    Frame(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "f", "c", "e", "g"}));
    EXPECT_TRUE(timer->dueTimes().empty());
}

// Runs `runs` times, one second apart; every run adds an equal action again from inside itself.
void ScheduleSelf(SimpleTimer& t, std::vector<std::string>& fired, std::shared_ptr<int> runs) {
    t.AddTimer(1, Action<>::Bind(&t, 1, [&t, &fired, runs] {
                   fired.push_back("a");
                   if (--*runs > 0) ScheduleSelf(t, fired, runs);
               }));
}

TEST_F(TimerTest, SimpleTimerActionsChangingTheTimerWhileItFires) {
    struct Case {
        const char* name;
        std::function<void(SimpleTimer&, std::vector<std::string>&)> setup;
        std::vector<std::string> frame1, later;
    };
    const std::vector<Case> cases = {
        {"an action schedules itself again",
         [](SimpleTimer& t, std::vector<std::string>& fired) { ScheduleSelf(t, fired, std::make_shared<int>(3)); },
         {"a"},
         {"a", "a"}},
        {"an action removed by an earlier one still runs",
         [](SimpleTimer& t, std::vector<std::string>& fired) {
             auto b = Action<>::Bind(&t, 2, [&fired] { fired.push_back("b"); });
             t.AddTimer(1, Action<>::Bind(&t, 1, [&t, &fired, b] {
                            fired.push_back("a");
                            t.RemoveTimer(b);
                        }));
             t.AddTimer(1, b);
         },
         {"a", "b"},
         {}},
        {"an action rescheduled by an earlier one runs and its new due time is dropped",
         [](SimpleTimer& t, std::vector<std::string>& fired) {
             auto b = Action<>::Bind(&t, 2, [&fired] { fired.push_back("b"); });
             t.AddTimer(1, Action<>::Bind(&t, 1, [&t, &fired, b] {
                            fired.push_back("a");
                            t.AddTimer(1, b);
                        }));
             t.AddTimer(1, b);
         },
         {"a", "b"},
         {}},
        {"ClearAll from an action ends the frame's run",
         [](SimpleTimer& t, std::vector<std::string>& fired) {
             t.AddTimer(1, Action<>::Bind(&t, 1, [&t, &fired] {
                            fired.push_back("a");
                            t.ClearAll();
                        }));
             t.AddTimer(1, Action<>::Bind(&t, 2, [&fired] { fired.push_back("b"); }));
         },
         {"a"},
         {}},
        {"a failing action leaves the actions behind it for the next frame",
         [](SimpleTimer& t, std::vector<std::string>& fired) {
             t.AddTimer(1, Action<>::Bind(&t, 1, [&fired] {
                            fired.push_back("a");
                            throw std::runtime_error("simple boom");
                        }));
             t.AddTimer(1, Action<>::Bind(&t, 2, [&fired] { fired.push_back("b"); }));
         },
         {"a"},
         {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleTimer* timer = MakeSimpleTimer();
        std::vector<std::string> fired;
        c.setup(*timer, fired);
        Frame(1);
        EXPECT_EQ(fired, c.frame1);
        fired.clear();
        host->StepFrames(3, 1);
        EXPECT_EQ(fired, c.later);
        timer->Destroy();
    }
    EXPECT_EQ(log.Count(engine::LogType::Exception, "simple boom"), 1);
}

TEST_F(TimerTest, SimpleTimerGoesAwayWithItsObject) {
    auto* effect = host->CreateObject("effect");
    auto* timer = effect->AddComponent<SimpleTimer>();
    timer->SetTimer("Effect", TimerTimeSource::Time);
    EXPECT_EQ(timer->timerName(), "Effect_Time");
    int released = 0;
    timer->AddTimer(1, [&] { ++released; });
    host->Destroy(effect);
    EXPECT_TRUE(timer->IsDestroyed());
    timer->AddTimer(1, [&] { ++released; });
    host->StepFrames(3, 1);
    EXPECT_EQ(released, 0);
}

// ---- TimerMgr ----

TEST_F(TimerTest, TimerMgrPutsEveryNewTimerOnItsKindsHolder) {
    auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
    AppRoots::Set(AppRoots::ZendricFrameName, frame);
    AppRoots::Set(AppRoots::EngineSingletonName, host->CreateObject(AppRoots::EngineSingletonName, frame));
    TimerMgr* mgr = TimerMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    mgr->Init();
    mgr->Init();  // a second Init makes no second set of holders
    EXPECT_EQ(mgr->owner()->childCount(), 3);
    const std::string base = "[ZendricFrame]/[EngineSingleton]/[MonoManager]/TimerMgr/";
    EXPECT_EQ(host->Find(base + "SimpleTimers"), mgr->simpleTimerRoot());
    EXPECT_EQ(host->Find(base + "Timers"), mgr->timerRoot());
    EXPECT_EQ(host->Find(base + "HeavyTimers"), mgr->heavyTimerRoot());

    Timer* a = mgr->CreateTimer("Board", TimerTimeSource::Time);
    Timer* b = mgr->CreateTimer("Board", TimerTimeSource::Time);
    SimpleTimer* s = mgr->CreateSimpleTimer("Ui", TimerTimeSource::UnscaledTime);
    HeavyTimer* h = mgr->CreateHeavyTimer("Net", TimerTimeSource::RealtimeSinceStartup);
    EXPECT_NE(a, b) << "every call makes a new timer";
    EXPECT_EQ(a->owner(), mgr->timerRoot());
    EXPECT_EQ(b->owner(), mgr->timerRoot());
    EXPECT_EQ(s->owner(), mgr->simpleTimerRoot());
    EXPECT_EQ(h->owner(), mgr->heavyTimerRoot());
    EXPECT_EQ(a->timerName(), "Board_Time");
    EXPECT_EQ(s->timerName(), "Ui_UnscaledTime");
    EXPECT_EQ(h->timerName(), "Net_RealtimeSinceStartup");
    EXPECT_EQ(h->timeSource(), TimerTimeSource::RealtimeSinceStartup);

    // The manager's object goes with its timers and the singleton slot.
    host->Destroy(mgr->owner());
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(h->IsDestroyed());
    EXPECT_EQ(TimerMgr::Existing(), nullptr);
}

}  // namespace
