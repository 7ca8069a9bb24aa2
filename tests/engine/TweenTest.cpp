/*
 * Checks the easing curves, the Tweens service and the Invoker scheduler by advancing the host in
 * fixed steps and reading the values and counters that their callbacks change. Times are chosen as
 * multiples of the 0.1 s default frame, so an expected value is elapsed time over duration, passed
 * through the ease. Tweens and jobs belong to services reached through Instance(), while the
 * handles returned to the tests serve to configure, query or kill them. The callbacks capture
 * locals by reference, so those locals have to live for as long as the tween or job can run.
 */
#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/anim/Invoker.h"
#include "support/TestHost.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;

class TweenTest : public qxtest::HostTest {
protected:
    Tweens& tweens() { return Tweens::Instance(); }
    // Steps whole frames, because tweens and jobs advance in the host's frame and not by
    // wall-clock time.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    const Ease all[] = {Ease::Linear,       Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                        Ease::InQuad,       Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
                        Ease::InOutQuart,   Ease::InExpo,     Ease::OutExpo,   Ease::InOutExpo,
                        Ease::InCirc,       Ease::OutCirc,    Ease::InOutCirc, Ease::InBack,
                        Ease::OutBack,      Ease::InOutBack,  Ease::InElastic, Ease::OutElastic,
                        Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce};
    // A duration of 2 rather than 1 shows that the time is divided by the duration. The name round
    // trip also catches a curve whose name is missing or shared with another.
    for (Ease e : all) {
        SCOPED_TRACE(engine::EaseName(e));
        EXPECT_NEAR(engine::EaseEvaluate(e, 0, 2), 0.0f, 1e-4f);
        EXPECT_NEAR(engine::EaseEvaluate(e, 2, 2), 1.0f, 1e-4f);
        Ease parsed;
        ASSERT_TRUE(engine::ParseEase(engine::EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    EXPECT_FLOAT_EQ(engine::EaseEvaluate(Ease::Linear, 0.5f, 2), 0.25f);
    // Back curves overshoot: below 0 early (in) and above 1 late (out).
    EXPECT_LT(engine::EaseEvaluate(Ease::InBack, 0.2f, 1), 0.0f);
    EXPECT_GT(engine::EaseEvaluate(Ease::OutBack, 0.8f, 1), 1.0f);
    // A zero duration counts as finished and gives 1 instead of dividing by zero.
    EXPECT_FLOAT_EQ(engine::EaseEvaluate(Ease::OutQuad, 3, 0), 1.0f);
    Ease unused;
    EXPECT_FALSE(engine::ParseEase("Wobbly", unused));
}

TEST_F(TweenTest, ValueMovesOverItsDurationAndCompletesOnce) {
    float value = -1;
    int completes = 0, updates = 0;
    Tween t = tweens()
                  .To(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                  .OnComplete([&] { ++completes; })
                  .OnUpdate([&] { ++updates; });
    EXPECT_EQ(value, -1) << "a tween made between frames first moves in the next frame";
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_TRUE(t.active());
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    // One update for each of the ten frames, the completing one included.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(t.active());
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, EndsOnTheFrameItsDurationSaysWithFloatFrameDeltas) {
    bool done = false;
    tweens().To(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] { done = true; });
    // 29 frames make about 0.483 s and the 30th reaches 0.5 s. Since 1/60 has no exact float
    // value, the running sum may land a hair under 0.5, and the tween must still end on that frame
    // and not one later.
    for (int i = 0; i < 29; ++i) Frame(1.0f / 60.0f);
    EXPECT_FALSE(done);
    Frame(1.0f / 60.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    tweens().To(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    tweens().To(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetUnscaled();
    host->SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    host->SetTimeScale(2);
    Frames(1);
    // The scaled tween stood at 0, so one frame of 0.1 s at scale 2 brings it to 0.2.
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
}

TEST_F(TweenTest, DelayEaseAndGetterStart) {
    float v = 3;
    Tween t = tweens()
                  .To([&] { return v; }, [&](float x) { v = x; }, 7.0f, 1.0f)
                  .SetDelay(0.5f)
                  .SetEase(Ease::InQuad);
    v = 5;  // the start is read when the delay is over
    Frames(5);
    EXPECT_FLOAT_EQ(v, 5.0f);
    Frames(5);
    // 1.0 s have passed, 0.5 s of them the delay, so progress is 0.5 and InQuad gives 0.25. The
    // span is 7 - 5 = 2 because the getter was read after v became 5, which makes 5.5.
    EXPECT_NEAR(v, 5.0f + 2.0f * 0.25f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(v, 7.0f);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        LoopMode mode;
        int loops;
        float end;
    };
    // A yoyo turns round on each loop, so an even count ends back at the start value and an odd
    // one at the end value.
    for (const Case c :
         {Case{LoopMode::Restart, 3, 1.0f}, Case{LoopMode::Yoyo, 2, 0.0f}, Case{LoopMode::Yoyo, 3, 1.0f}}) {
        float v = -1;
        int steps = 0, completes = 0;
        tweens()
            .To(0.0f, 1.0f, 0.5f, [&](float x) { v = x; })
            .SetLoops(c.loops, c.mode)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        // A loop of 0.5 s takes five frames; the two extra frames would reveal a step or
        // completion too many.
        Frames(c.loops * 5 + 2);
        EXPECT_FLOAT_EQ(v, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
    float endless = 0;
    int steps = 0;
    Tween t = tweens().To(0.0f, 1.0f, 0.2f, [&](float x) { endless = x; }).SetLoops(-1).OnStepComplete([&] {
        ++steps;
    });
    // 1.0 s over loops of 0.2 s makes five steps, with the tween still running.
    Frames(10);
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(t.active());
    // An endless tween has no last loop to jump to, yet killing it with completion still writes
    // the end value of 1.
    t.Kill(true);
    EXPECT_FLOAT_EQ(endless, 1.0f);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    float a = 0, b = 0;
    int completesA = 0, completesB = 0, killsB = 0;
    Tween ta = tweens().To(0.0f, 10.0f, 1.0f, [&](float v) { a = v; }).OnComplete([&] { ++completesA; });
    Tween tb =
        tweens().To(0.0f, 10.0f, 1.0f, [&](float v) { b = v; }).OnComplete([&] { ++completesB; }).OnKill([&] {
            ++killsB;
        });
    Frames(3);
    // Both tweens stand at 3.0 here. Completing jumps to the end value and calls OnComplete, while
    // a plain kill leaves the value where it is and calls just OnKill.
    ta.Kill(true);
    tb.Kill(false);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(completesA, 1);
    EXPECT_NEAR(b, 3.0f, 1e-4f);
    EXPECT_EQ(completesB, 0);
    EXPECT_EQ(killsB, 1);
    ta.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completesA, 1);

    int done = 0;
    for (int i = 0; i < 3; ++i) tweens().To(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { ++done; });
    // The return value counts the tweens killed, so ta and tb, already dead, do not add to the 3.
    EXPECT_EQ(tweens().KillAll(false), 3);
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 2; ++i) tweens().To(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { ++done; });
    EXPECT_EQ(tweens().KillAll(true), 2);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, TargetsAreKilledTogetherAndDroppedWhenDestroyed) {
    engine::SceneObject* obj = host->CreateObject("Mover");
    int completes = 0, kills = 0;
    Tween move = tweens().MoveLocal(obj, Vec3{10, 0, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    tweens().ScaleTo(obj, Vec3{2, 2, 2}, 1.0f);
    Frames(5);
    EXPECT_NEAR(obj->localPosition().x, 5.0f, 1e-4f);
    EXPECT_TRUE(tweens().IsTweening(obj));
    host->Destroy(obj);
    Frames(10);
    EXPECT_FALSE(move.active());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0) << "a tween whose target is gone ends without callbacks";

    engine::SceneObject* other = host->CreateObject("Other");
    tweens().MoveLocal(other, Vec3{1, 0, 0}, 1.0f);
    tweens().ScaleTo(other, Vec3{2, 2, 2}, 1.0f);
    // Killing by target reaches both the move and the scale, and completing puts them at their end
    // values before the call returns.
    EXPECT_EQ(tweens().Kill(other, true), 2);
    EXPECT_FLOAT_EQ(other->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(other->localScale().x, 2.0f);
}

TEST_F(TweenTest, SequencePlaysStepsInOrder) {
    std::vector<std::string> order;
    float a = 0, b = 0, c = 0;
    Tween seq = tweens().Sequence();
    seq.Append(
           tweens().To(0.0f, 1.0f, 0.5f, [&](float v) { a = v; }).OnComplete([&] { order.push_back("a"); }))
        .AppendCallback([&] { order.push_back("cb"); })
        .AppendInterval(0.3f)
        .Append(
            tweens().To(0.0f, 1.0f, 0.2f, [&](float v) { b = v; }).OnComplete([&] { order.push_back("b"); }))
        .Join(
            tweens().To(0.0f, 1.0f, 0.4f, [&](float v) { c = v; }).OnComplete([&] { order.push_back("c"); }))
        .OnComplete([&] { order.push_back("seq"); });
    // 0.5 + 0.3 + 0.4 = 1.2: the callback takes no time, and the joined tween runs beside the one
    // appended before it, so the longer of 0.2 and 0.4 counts.
    EXPECT_FLOAT_EQ(seq.duration(), 1.2f);
    Frames(5);
    // At 0.5 s the first step ends, and the callback that follows it runs in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "cb"}));
    Frames(3);  // the interval
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    // Now at 1.0 s, 0.2 s after b and c started together at 0.8 s: b is finished and c is at 0.2 /
    // 0.4 = 0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "cb", "b", "c", "seq"}));
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenTest, SequenceKilledWithCompletingRunsItsRestInOrder) {
    std::vector<std::string> order;
    Tween seq = tweens().Sequence();
    seq.Append(tweens().Delay(1.0f).OnComplete([&] { order.push_back("first"); }))
        .AppendCallback([&] { order.push_back("cb"); })
        .Append(tweens().Delay(1.0f).OnComplete([&] { order.push_back("second"); }));
    Frames(2);
    // At 0.2 s the first delay is still running, so the kill has to finish it and then go through
    // the callback and the second delay in their order.
    seq.Kill(true);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "cb", "second"}));
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInTheNextOne) {
    // Makes one tween from inside a component's Update; the flag stops later frames from starting
    // more.
    struct Starter : engine::Component {
        float* out = nullptr;
        bool made = false;
        void Update() override {
            if (made) return;
            made = true;
            Tweens::Instance().To(0.0f, 1.0f, 1.0f, [this](float v) { *out = v; });
        }
    };
    float v = -1;
    Tweens::Instance();  // the service updates before the starter
    // The pointer is set before the first frame, because the tween's setter writes through it.
    host->CreateObject("Starter")->AddComponent<Starter>()->out = &v;
    Frame(0.1f);
    EXPECT_EQ(v, -1);
    Frame(0.1f);
    // One frame's worth of progress: the frame in which the tween was made does not count towards
    // its time.
    EXPECT_NEAR(v, 0.1f, 1e-4f);
}

TEST_F(TweenTest, ShakeEndsWhereItStarted) {
    engine::SceneObject* cam = host->CreateObject("Camera");
    cam->SetLocalPosition(Vec3{100, 100, 0});
    bool moved = false;
    bool done = false;
    tweens()
        .ShakePosition(cam, 1.0f, 0.2f, 100, 90, false, true)
        .OnUpdate([&] {
            const Vec3 p = cam->localPosition();
            moved = moved || p.x != 100 || p.y != 100;
            // The offset may not exceed the strength of 0.2; the small margin covers float
            // rounding near 100.
            EXPECT_LE((p - Vec3{100, 100, 0}).Length(), 0.2f + 1e-4f);
        })
        .OnComplete([&] { done = true; });
    Frames(11);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(done);
    // Compared exactly, so the end has to restore the stored start position; adding and
    // subtracting offsets could leave a rounding error.
    EXPECT_EQ(cam->localPosition(), (Vec3{100, 100, 0}));
}

TEST_F(TweenTest, ServiceLivesOnItsOwnRootAndSurvivesSceneLoads) {
    Tweens& t = Tweens::Instance();
    EXPECT_EQ(&Tweens::Instance(), &t);
    ASSERT_NE(host->Find(Tweens::kRootName), nullptr);
    host->LoadScene("Other");
    Frame();
    // The same instance is still found after the scene change, so tweens and references held
    // across a load stay usable.
    EXPECT_EQ(Tweens::Find(), &t);
}

// ---- the invocation scheduler ----

class InvokerTest : public TweenTest {
protected:
    engine::Invoker& invoker() { return engine::Invoker::Instance(); }
};

TEST_F(InvokerTest, RunsAfterDelaysFramesAndIntervalsInDueOrder) {
    std::vector<std::string> order;
    // Scheduled out of due order on purpose, so that running jobs in the order they were added
    // would fail.
    invoker().Run(0.3f, [&] { order.push_back("0.3"); });
    invoker().Run(0.1f, [&] { order.push_back("0.1"); });
    invoker().RunAfterFrames(2, [&] { order.push_back("frame2"); });
    invoker().Run(0.0f, [&] { order.push_back("next"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"next", "0.1"})) << "jobs run in the order they fall due";
    Frames(1);
    EXPECT_EQ(order.back(), "frame2");
    Frames(1);
    EXPECT_EQ(order.back(), "0.3");

    int ticks = 0;
    // First at 0.1 s, then at 0.3 s and 0.5 s; the frames up to 1.0 s show that the count of three
    // ends it and that the job is removed.
    invoker().RunRepeating(0.1f, 0.2f, 3, [&] { ++ticks; });
    Frames(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(invoker().activeCount(), 0);
}

TEST_F(InvokerTest, TagsKillPauseAndResume) {
    const std::string tag = invoker().CreateTag();
    EXPECT_NE(tag, invoker().CreateTag());
    int seen = -1, other = 0;
    // The value 42 would be passed to the action, so seen staying at -1 proves that the killed job
    // did not run.
    invoker().Run(
        0.2f, [&](int v) { seen = v; }, 42, tag);
    invoker().Run(
        0.2f, [&] { ++other; }, "keep");
    EXPECT_EQ(invoker().Kill({tag}), 1);
    Frames(3);
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(other, 1);

    int paused = 0;
    invoker().Run(
        0.3f, [&] { ++paused; }, "p");
    Frames(1);
    EXPECT_EQ(invoker().Pause({"p"}), 1);
    Frames(5);
    EXPECT_EQ(paused, 0);
    // Resuming continues from the remaining time: 0.1 s of 0.3 s had passed, so the job needs two
    // more frames, and the five paused ones count for nothing.
    invoker().Resume({"p"});
    Frames(1);
    EXPECT_EQ(paused, 0) << "0.2 s were left at the pause";
    Frames(1);
    EXPECT_EQ(paused, 1);

    invoker().Run(0.1f, [&] { ++paused; });
    invoker().RunAfterFrames(1, [&] { ++paused; });
    // Covers a timed and a frame-counted job, both without a tag, and neither runs afterwards.
    EXPECT_EQ(invoker().KillAll(), 2);
    Frames(2);
    EXPECT_EQ(paused, 1);
}

TEST_F(InvokerTest, ValueIsCapturedWhenScheduled) {
    int value = 1, seen = 0;
    invoker().Run(
        0.1f, [&](int v) { seen = v; }, value);
    value = 2;
    Frames(1);
    EXPECT_EQ(seen, 1);
}

TEST_F(InvokerTest, SequencesRunActionsBetweenDelays) {
    std::vector<int> order;
    engine::InvokeSequence seq = invoker().CreateSequence();
    seq.AddAction([&] { order.push_back(1); })
        .AddDelay(0.3f)
        .AddAction([&] { order.push_back(2); })
        .AddAction([&] { order.push_back(3); });
    // The start delay of 0.1 s puts action 1 in the first frame. The 0.3 s delay then moves
    // actions 2 and 3 to 0.4 s, where both run in one frame since nothing separates them.
    engine::InvokeJob job = invoker().RunSequence(seq, 0.1f, "s");
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(2);
    EXPECT_EQ(order.size(), 1u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(job.active());
}

TEST_F(InvokerTest, GameTimeUnlessUnscaled) {
    int scaled = 0, unscaled = 0;
    invoker().Init(1);
    invoker().Run(0.2f, [&] { ++scaled; });
    invoker().Run(0.2f, [&] { ++unscaled; }).SetUnscaled();
    host->SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // No game time passed while the scale was 0, so the whole 0.2 s is still due: two frames.
    host->SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(scaled, 1);
}

TEST_F(InvokerTest, AThrowingActionIsLoggedAndTheRestRun) {
    int after = 0;
    invoker().Run(0.1f, [] { throw std::runtime_error("boom"); });
    invoker().Run(0.1f, [&] { ++after; });
    Frames(1);
    // Both jobs fall due in the same frame, so this shows that the exception is caught per job and
    // does not abandon the rest of the round.
    EXPECT_EQ(after, 1);
    EXPECT_GE(log.Count(engine::LogType::Exception, "boom"), 1);
}

}  // namespace
