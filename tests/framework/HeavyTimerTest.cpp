/*
 * Drives HeavyTimer components frame by frame and checks when their named timers fire, pause and
 * disappear. Adds and removals are staged and take effect at the start of the next frame, before
 * the timers tick, while pausing, resuming and clearing all act at once. Callbacks record names or
 * times in vectors, so a test can compare both the firing order and the moment. The order follows
 * the places in the timer map, which is why reuse of freed places is checked too. Durations are
 * picked so that due times fall exactly on frame boundaries.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/time/HeavyTimer.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class HeavyTimerTest : public qxtest::FrameworkTest {
protected:
    HeavyTimer* MakeTimer(TimerTimeSource source = TimerTimeSource::Time) {
        // Each call creates a separate object and component, so one test can run timers on
        // different time sources side by side.
        auto* timer = host->CreateObject("heavy")->AddComponent<HeavyTimer>();
        timer->SetTimer("Test", source);
        return timer;
    }
    Action<> Note(const char* name) {
        // Only the pointer is captured, so the name must outlive the timer; string literals do.
        return [this, name] { fired.push_back(name); };
    }
    std::vector<std::string> Names(const HeavyTimer& t) const {
        std::vector<std::string> out;
        for (auto [name, entry] : t.timers()) out.push_back(name);
        return out;
    }
    std::vector<std::string> fired;
};

TEST_F(HeavyTimerTest, AddsThatStageNothing) {
    struct Case {
        const char* name;
        std::function<bool(HeavyTimer&, int& runs)> add;
        int expectedRuns;
        bool logsError;
    };
    // The adds return false in all these cases, yet some run their callback: false means that
    // nothing was staged, not that nothing happened.
    const std::vector<Case> cases = {
        {"one-shot of duration 0 runs at once",
         [](HeavyTimer& t, int& runs) { return t.AddTimer("a", 0, [&runs] { ++runs; }); }, 1, false},
        {"one-shot with arguments of negative duration runs at once with them",
         [](HeavyTimer& t, int& runs) {
             // The argument is added to the counter, so a result of 5 proves that the list reached
             // the callback as well as that it ran once.
             return t.AddTimer("a", -1, [&runs](const TimerArgs& args) { runs += std::any_cast<int>(args.at(0)); },
                               TimerArgs{std::any(5)});
         },
         5, false},
        {"repeat of duration 0 is an error",
         [](HeavyTimer& t, int& runs) { return t.AddRepeatTimer("a", 0, [&runs] { ++runs; }); }, 0, true},
        {"repeat with arguments of negative duration is an error",
         [](HeavyTimer& t, int& runs) {
             return t.AddRepeatTimer("a", -2, [&runs](const TimerArgs&) { ++runs; }, TimerArgs{});
         },
         0, true},
        {"an empty name", [](HeavyTimer& t, int& runs) { return t.AddTimer("", 0, [&runs] { ++runs; }); }, 0, false},
    };
    HeavyTimer* timer = MakeTimer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error count covers the whole log, so entries from the previous case have to go
        // first.
        log.Clear();
        int runs = 0;
        EXPECT_FALSE(c.add(*timer, runs));
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_TRUE(timer->pendingAdds().empty());
        EXPECT_EQ(log.Count(engine::LogType::Error, "[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero"),
                  c.logsError ? 1 : 0);
        // A further frame would turn any staged add into a live timer, so an empty map here rules
        // out a hidden one.
        Frame(1);
        EXPECT_TRUE(timer->timers().empty());
    }
}

TEST_F(HeavyTimerTest, AnAddIsLiveFromTheNextFrameAndAFiredOneShotStaysListedUntilTheFrameAfter) {
    HeavyTimer* timer = MakeTimer();
    EXPECT_TRUE(timer->AddTimer("a", 1, Note("a")));
    EXPECT_FALSE(timer->IsRunning("a"));
    timer->BreakTimer("a");  // not live yet: nothing to pause
    // Removal too looks only at live timers, so it reports false and leaves the staged add in
    // place.
    EXPECT_FALSE(timer->RemoveTimer("a"));
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("a"), 0);

    Frame(0.25f);
    ASSERT_TRUE(timer->IsRunning("a"));
    EXPECT_FALSE(timer->timers().Find("a")->get()->isPaused);
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("a"), 0.75f) << "it counts from the add";
    // These two frames bring the timer to 0.75 s of its 1 s; the frame after them reaches 1 s and
    // fires it.
    host->StepFrames(2, 0.25f);
    EXPECT_TRUE(fired.empty());
    Frame(0.25f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_TRUE(timer->IsRunning("a")) << "its removal is staged";
    EXPECT_EQ(timer->pendingRemoves(), std::vector<std::string>{"a"});
    Frame(0.25f);
    EXPECT_FALSE(timer->IsRunning("a"));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(HeavyTimerTest, APausedRepeatTimerFiresTheRestOfItsPeriodAfterTheResume) {
    HeavyTimer* timer = MakeTimer();
    std::vector<float> times;
    timer->AddRepeatTimer("r", 1, [&] { times.push_back(host->time().time); });
    host->StepFrames(2, 0.25f);  // t = 0.5
    timer->BreakTimer("r");
    timer->BreakTimer("r");  // pausing twice keeps the first pause start
    host->StepFrames(12, 0.25f);  // t = 3.5
    EXPECT_TRUE(times.empty()) << "a paused timer does not fire";
    // With start 0 and period 1, the time left at t = 3.5 would be -2.5; the reported value stops
    // at 0.
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("r"), 0) << "its time left keeps falling during the pause";
    timer->ResumeTimer("r");
    // The pause lasted from 0.5 to 3.5, so 3 s are added to the period: 1 + 3 - 3.5 = 0.5, which
    // puts the next firing at t = 4.
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("r"), 0.5f) << "and rises by the paused span on resume";
    host->StepFrames(4, 0.25f);  // t = 4.5
    EXPECT_EQ(times, std::vector<float>{4.0f});
    EXPECT_FLOAT_EQ(timer->timers().Find("r")->get()->pausedTime, 0) << "a new period starts without pauses";
}

TEST_F(HeavyTimerTest, ARepeatTimerNeverCatchesUp) {
    HeavyTimer* timer = MakeTimer();
    std::vector<float> times;
    timer->AddRepeatTimer("r", 1, [&] { times.push_back(host->time().time); });
    // The frames end at 0.5, 5.5, 6, 6.5 and 7. The long one covers several periods but fires
    // once, and the next period counts from 5.5 rather than from the missed due times.
    for (float dt : {0.5f, 5.0f, 0.5f, 0.5f, 0.5f}) Frame(dt);
    EXPECT_EQ(times, (std::vector<float>{5.5f, 6.5f}));
}

TEST_F(HeavyTimerTest, ScaledTimeStandsStillAtTimeScaleZeroAndUnscaledGoesOn) {
    HeavyTimer* scaled = MakeTimer(TimerTimeSource::Time);
    HeavyTimer* unscaled = MakeTimer(TimerTimeSource::UnscaledTime);
    scaled->AddRepeatTimer("s", 1, Note("scaled"));
    unscaled->AddRepeatTimer("u", 1, Note("unscaled"));
    host->SetTimeScale(0);
    // Four frames of 0.5 s give two unscaled seconds and so two firings, while the scaled timer
    // keeps its full second.
    host->StepFrames(4, 0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "unscaled"}));
    EXPECT_FLOAT_EQ(scaled->GetTimerLeft("s"), 1);
    host->SetTimeScale(1);
    fired.clear();
    host->StepFrames(2, 0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"scaled", "unscaled"}));
}

TEST_F(HeavyTimerTest, ANewerAddUnderALiveNameReplacesItFromTheNextFrame) {
    HeavyTimer* timer = MakeTimer();
    timer->AddTimer("a", 1, Note("old"));
    Frame(0.5f);
    timer->AddTimer("a", 0.25f, Note("staged"));
    timer->AddTimer("a", 2, Note("new"));  // replaces the staged add
    EXPECT_EQ(timer->pendingAdds().size(), 1u);
    // The old timer would be due at t = 1, in the very first of these frames. It stays silent, so
    // the replacement is applied before the timers tick. The new one was added at 0.5 and fires at
    // 2.5.
    host->StepFrames(8, 0.5f);
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

TEST_F(HeavyTimerTest, PrefixOperationsTouchOnlyMatchingLiveTimers) {
    HeavyTimer* timer = MakeTimer();
    for (const char* name : {"ui.a", "net.b", "ui.c"}) timer->AddRepeatTimer(name, 2, Note(name));
    Frame(0.5f);
    EXPECT_FLOAT_EQ(timer->GetTimerLeftWithPrefix("net."), 1.5f);
    EXPECT_FLOAT_EQ(timer->GetTimerLeftWithPrefix("none."), 0);

    timer->BreakTimerWithPrefix("ui.");
    EXPECT_TRUE(timer->timers().Find("ui.a")->get()->isPaused);
    EXPECT_TRUE(timer->timers().Find("ui.c")->get()->isPaused);
    EXPECT_FALSE(timer->timers().Find("net.b")->get()->isPaused);
    // Only the unpaused timer reaches its due time of 2 s; the two paused ones still have 1.5 s to
    // go after the resume.
    host->StepFrames(3, 0.5f);  // t = 2
    EXPECT_EQ(fired, std::vector<std::string>{"net.b"});
    timer->ResumeTimerWithPrefix("ui.");
    EXPECT_FALSE(timer->timers().Find("ui.a")->get()->isPaused);

    timer->ClearTimerWithPrefix("ui.");
    EXPECT_TRUE(timer->IsRunning("ui.a")) << "removals wait for the next frame";
    Frame(0.5f);
    EXPECT_EQ(Names(*timer), std::vector<std::string>{"net.b"});
}

TEST_F(HeavyTimerTest, NewNamesTakeTheMostRecentlyFreedPlaces) {
    HeavyTimer* timer = MakeTimer();
    for (const char* name : {"a", "b", "c", "d"}) timer->AddTimer(name, 2, Note(name));
    Frame(0.5f);
    timer->RemoveTimer("b");
    timer->RemoveTimer("d");
    timer->RemoveTimer("b");  // staged once
    EXPECT_EQ(timer->pendingRemoves(), (std::vector<std::string>{"b", "d"}));
    // Added at t = 0.5 with 1.5 s, so "e" and "f" are due at t = 2 together with "a" and "c".
    timer->AddTimer("e", 1.5f, Note("e"));
    timer->AddTimer("f", 1.5f, Note("f"));
    // Staged removals are applied before staged adds, otherwise there would be no free places to
    // take. "b" is freed first and "d" last, so "e" gets the place of "d" and "f" that of "b".
    Frame(0.5f);
    EXPECT_EQ(Names(*timer), (std::vector<std::string>{"a", "f", "c", "e"}));
    // An empty prefix matches every name, so the result comes from "a": 2 - 1 = 1.
    EXPECT_FLOAT_EQ(timer->GetTimerLeftWithPrefix(""), 1.0f) << "the first in map order";
    Frame(1);  // t = 2: all four are due in this frame
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "f", "c", "e"}));
}

TEST_F(HeavyTimerTest, CallbacksMayChangeTheTimersWhileTheyTick) {
    HeavyTimer* timer = MakeTimer();
    timer->AddTimer("a", 1, [&] {
        fired.push_back("a");
        timer->RemoveTimer("b");  // staged: b still fires in this frame
        timer->BreakTimer("c");   // at once: c is skipped
        timer->AddTimer("x", 1, Note("x"));
    });
    timer->AddTimer("b", 1, Note("b"));
    timer->AddRepeatTimer("c", 1, Note("c"));
    Frame(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    // Both its removal from the callback and its own firing are only staged, so it is still
    // listed.
    EXPECT_TRUE(timer->IsRunning("b"));
    EXPECT_FALSE(timer->IsRunning("x"));
    // "x" was added at t = 1, becomes live in this frame and is already due at t = 2, so it fires
    // at once. "c" is still paused and stays silent.
    Frame(1);
    EXPECT_EQ(Names(*timer), (std::vector<std::string>{"x", "c"})) << "x takes the place freed last";
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "x"}));

    // ClearAll from a callback ends the frame's ticks: c, resumed and due, comes after y and does not fire.
    fired.clear();
    // "c" was paused at t = 1 with nothing left of its period, so after the resume it is due in
    // the next frame. "y" takes the place that "x" frees, in front of "c", and therefore ticks
    // first.
    timer->ResumeTimer("c");
    timer->AddRepeatTimer("y", 0.5f, [&] {
        fired.push_back("y");
        timer->ClearAll();
    });
    Frame(1);
    EXPECT_TRUE(timer->timers().empty());
    // Shows that neither the repeating "y" nor "c" comes back after the clear.
    Frame(1);
    EXPECT_EQ(fired, std::vector<std::string>{"y"});
}

TEST_F(HeavyTimerTest, AFailingCallbackEndsTheStepAndTheTimersBehindItTickNextFrame) {
    HeavyTimer* timer = MakeTimer();
    timer->AddRepeatTimer("a", 1, [&] {
        fired.push_back("a");
        throw std::runtime_error("heavy boom");
    });
    timer->AddTimer("b", 1, Note("b"));
    Frame(1);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_EQ(log.Count(engine::LogType::Exception, "heavy boom"), 1);
    // Only "b" fires now. "a" had started its next period before its callback threw, so it is not
    // due again until t = 2.
    Frame(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
}

TEST_F(HeavyTimerTest, RealtimeIsReadLiveWithinAFrame) {
    HeavyTimer* timer = MakeTimer(TimerTimeSource::RealtimeSinceStartup);
    // The clock's starting value is not assumed to be zero; all expectations are relative to this
    // reading.
    const float r0 = timer->GetTime();
    // Moves the real clock in the middle of a frame, between the ticks of "a" and "b".
    timer->AddRepeatTimer("a", 1, [&] { host->manualRealClock()->Advance(0.5); });
    timer->AddRepeatTimer("b", 1, [] {});
    Frame(1);
    // The start time was taken before the callback moved the clock; taken afterwards it would be
    // r0 + 1.5, like that of "b".
    EXPECT_FLOAT_EQ(timer->timers().Find("a")->get()->startTime, r0 + 1.0f);
    EXPECT_FLOAT_EQ(timer->timers().Find("b")->get()->startTime, r0 + 1.5f) << "the period starts when it fired";
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("b"), 1.0f);
}

TEST_F(HeavyTimerTest, ADestroyedTimerTakesNothing) {
    HeavyTimer* timer = MakeTimer();
    timer->AddRepeatTimer("a", 1, Note("a"));
    Frame(0.5f);
    timer->Destroy();
    EXPECT_TRUE(timer->timers().empty());
    // The pointer is still used after Destroy, without a frame in between: adds are refused, and
    // queries answer as for an unknown name.
    EXPECT_FALSE(timer->AddTimer("b", 1, Note("b")));
    EXPECT_FALSE(timer->IsRunning("a"));
    EXPECT_FLOAT_EQ(timer->GetTimerLeft("a"), 0);
    // Three seconds pass the due time of "a" at 1 s, so a timer surviving the destruction would
    // fire here.
    host->StepFrames(3, 1);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
