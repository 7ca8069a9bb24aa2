/*
 * Drives the tween, curve and delayed-call helpers frame by frame and checks what has happened
 * after a known amount of time. Nothing advances by itself: a test schedules work, steps frames of
 * usually 0.1 s and then looks at the recorded order or values. Delays and curves follow scaled
 * time, so a time scale of 0 holds them still. The invoke tests build on the tween fixture and set
 * up InvokeUtil before the body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Invoker.h"
#include "engine/anim/Tween.h"
#include "framework/util/tween/InvokeUtil.h"
#include "framework/util/tween/TweenCurve.h"
#include "framework/util/tween/TweenUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::Vec3;

namespace {

// The tolerance absorbs the rounding error that builds up when many float steps are added.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenUtilTest : public qxtest::FrameworkTest {
protected:
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

TEST_F(TweenUtilTest, InitSetsTheCapacityAndDefaultOptionsEachTime) {
    // The second Init further down must undo SetRecyclableByDefault, which shows that the defaults
    // are set again on each call.
    TweenUtil::Init();
    EXPECT_EQ(engine::Tweens::Instance().tweenCapacity(), 1024);
    EXPECT_EQ(engine::Tweens::Instance().sequenceCapacity(), 1024);

    TweenUtil::SetRecyclableByDefault();
    EXPECT_TRUE(engine::Tweens::Instance().To(0.0f, 1.0f, 1.0f, [](float) {}).recyclable());
    TweenUtil::Init();  // a restart enables the application again
    engine::Tween plain = engine::Tweens::Instance().To(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_FALSE(plain.recyclable());
    // Changes this one tween; the default for new ones is not involved.
    TweenUtil::SetRecyclable(plain);
    EXPECT_TRUE(plain.recyclable());
}

// The factor is (time - start) / duration, held to 0..1: time 2 with start 1 and duration 2 gives
// 0.5, hence {5, 15, 0}. A duration of 0 has to give the end value and must not reach the
// division.
TEST(TweenUtilEaseTest, EaseLerpHoldsTheFactorWithinZeroAndOne) {
    const Vec3 from{0, 10, -4};
    const Vec3 to{10, 20, 4};
    struct Case {
        float time, start, duration;
        Vec3 expected;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 2.0f, from},       // before the start
        {1.0f, 1.0f, 2.0f, from},
        {2.0f, 1.0f, 2.0f, {5, 15, 0}},
        {3.0f, 1.0f, 2.0f, to},         // at the end
        {9.0f, 1.0f, 2.0f, to},         // after it
        {1.0f, 1.0f, 0.0f, to},         // no duration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectNear(TweenUtil::EaseLerp(c.time, c.start, c.duration, from, to), c.expected);
    }
}

TEST_F(TweenUtilTest, SequencesPlayTheirStepsInOrder) {
    std::vector<std::string> order;
    engine::Tweens& tweens = engine::Tweens::Instance();
    engine::Tween sequence = TweenUtil::CreateSequence();
    EXPECT_TRUE(sequence.isSequence());
    TweenUtil::Append(sequence, tweens.Delay(0.2f).OnComplete([&] { order.push_back("first"); }));
    // Append returns the sequence, so it can be passed straight to Play and given its own
    // completion callback. The two delays run one after the other: "first" is due at 0.2 s,
    // "second" at 0.4 s, with "done" right behind it.
    TweenUtil::Play(TweenUtil::Append(sequence, tweens.Delay(0.2f).OnComplete([&] { order.push_back("second"); })))
        .OnComplete([&] { order.push_back("done"); });
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "done"}));
}

// Each step call adds delta / duration to the curve's progress, here 0.1 / 2 = 0.05, so it must be
// called once per frame. Ten frames give 0.5 and thirty give 1.5. The progress itself runs past 1
// in both variants; only StepLerp limits the factor it applies, while the unclamped one carries on
// to 15.
TEST_F(TweenUtilTest, TweenCurveStepsByTheScaledFrameDelta) {
    const Vec3 from{0, 0, 0};
    const Vec3 to{10, 0, -10};
    TweenCurve clamped, unclamped;
    Vec3 a, b;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
        a = clamped.StepLerp(from, to, 2);
        b = unclamped.StepLerpUnclamped(from, to, 2);
    }
    EXPECT_NEAR(clamped.progress, 0.5f, 1e-4f);
    ExpectNear(a, {5, 0, -5});
    ExpectNear(b, {5, 0, -5});
    for (int i = 0; i < 20; ++i) {
        Frame(0.1f);
        a = clamped.StepLerp(from, to, 2);
        b = unclamped.StepLerpUnclamped(from, to, 2);
    }
    EXPECT_NEAR(clamped.progress, 1.5f, 1e-4f);
    ExpectNear(a, to);
    ExpectNear(b, {15, 0, -15});

    host->SetTimeScale(0);
    TweenCurve paused;
    Frame(0.1f);
    ExpectNear(paused.StepLerp(from, to, 2), from);
    EXPECT_EQ(paused.progress, 0.0f);
}

// A zero or negative duration jumps to the end value and sets progress to 1, even with a frame
// delta of 0, where dividing would mean 0 / 0.
TEST_F(TweenUtilTest, TweenCurveWithoutDurationEndsAtOnce) {
    TweenCurve curve;
    Frame(0.1f);
    ExpectNear(curve.StepLerp({0, 0, 0}, {4, 4, 4}, 0), {4, 4, 4});
    ExpectNear(curve.StepLerpUnclamped({0, 0, 0}, {4, 4, 4}, -1), {4, 4, 4});
    host->SetTimeScale(0);
    Frame(0.1f);
    ExpectNear(curve.StepLerpUnclamped({0, 0, 0}, {4, 4, 4}, 0), {4, 4, 4});
    EXPECT_EQ(curve.progress, 1.0f);
}

class InvokeUtilTest : public TweenUtilTest {
protected:
    InvokeUtilTest() { InvokeUtil::Init(); }
};

TEST_F(InvokeUtilTest, RunWithAValueIsCancelledByItsTag) {
    std::vector<int> seen;
    const std::string tag = InvokeUtil::CreateTag();
    EXPECT_NE(tag, InvokeUtil::CreateTag());
    int value = 7;
    // The callback receives a reference to the value stored with the job, not to the local
    // variable, so assigning 9 below does not reach it. The surviving job therefore records 7 * 10
    // = 70.
    engine::InvokeJob cancelled = InvokeUtil::Run(0.3f, [&](int& v) { seen.push_back(v); }, value, tag);
    InvokeUtil::Run(0.3f, [&](int& v) { seen.push_back(v * 10); }, value, "other");
    value = 9;  // captured when scheduled
    EXPECT_EQ(cancelled.tag(), tag);
    InvokeUtil::Kill({tag});
    Frames(5);
    EXPECT_EQ(seen, (std::vector<int>{70}));
    EXPECT_FALSE(cancelled.active());
}

TEST_F(InvokeUtilTest, PauseAndResumeByTagAndKillAll) {
    int ran = 0;
    InvokeUtil::Run(0.3f, [&] { ++ran; }, "slow");
    Frame(0.1f);
    // 0.1 s of the 0.3 s has passed at this point. The five paused frames do not count, so one
    // frame after Resume is still too early.
    InvokeUtil::Pause({"slow"});
    Frames(5);
    EXPECT_EQ(ran, 0);
    InvokeUtil::Resume({"slow"});
    Frames(1);
    EXPECT_EQ(ran, 0);
    Frames(2);
    EXPECT_EQ(ran, 1);

    InvokeUtil::Run(0.1f, [&] { ++ran; }, "a");
    InvokeUtil::RunAfterFrames(1, [&] { ++ran; });
    // Reaches jobs with and without a tag, and those counted in frames as well as in seconds.
    InvokeUtil::KillAll();
    Frames(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(InvokeUtilTest, FramesAndSequences) {
    std::vector<std::string> order;
    InvokeUtil::RunAfterFrames(2, [&] { order.push_back("frames"); });
    engine::InvokeSequence sequence = InvokeUtil::CreateSequence();
    // Reads from the inside out: action "one", a delay of 0.25 s, then action "two".
    InvokeUtil::AddAction(InvokeUtil::AddDelay(InvokeUtil::AddAction(sequence, [&] { order.push_back("one"); }), 0.25f),
                          [&] { order.push_back("two"); });
    // The start delay comes on top: "one" runs at 0.1 s and "two" is due at 0.35 s, which the
    // fourth frame at 0.4 s is the first to pass.
    InvokeUtil::RunSequence(sequence, 0.1f);
    Frame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"one"}));
    Frame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "frames"}));
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "frames", "two"}));
}

TEST_F(InvokeUtilTest, DelaysCountInScaledTime) {
    int ran = 0;
    InvokeUtil::Run(0.2f, [&] { ++ran; }, "");
    host->SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(ran, 0);
    host->SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(ran, 1);
}

}  // namespace
