/*
 * Checks that clips, tweens and animators can run on real time while the game is paused. The
 * fixture sets the time scale to 0, so whatever still moves must be using unscaled time. Each clip
 * test starts a routine, steps frames of 0.1 seconds and reads the player's state and the number
 * of done calls.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/Tween.h"
#include "framework/util/time/TimeUtil.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using Timing = TimeScaleUtil::ClipTiming;

namespace {

class PlayAnimationUnscaledTest : public qxtest::HostTest {
protected:
    PlayAnimationUnscaledTest() {
        player = host->CreateObject("Banner")->AddComponent<engine::ClipPlayer>();
        player->AddClip("pop", 0.5f, engine::ClipWrap::Once);
        player->AddClip("pulse", 0.4f, engine::ClipWrap::Loop);
        host->SetTimeScale(0);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    engine::ClipPlayer* player = nullptr;
    int done = 0;
};

TEST_F(PlayAnimationUnscaledTest, RunsWhilePausedAndCallsDoneOnceAFrameAfterTheEnd) {
    player->StartRoutine(TimeScaleUtil::PlayAnimationUnscaled(player, "pop", [this] { ++done; }, Timing::Unscaled));
    Frames(3);
    EXPECT_TRUE(player->IsPlaying("pop"));
    // Three frames of 0.1 seconds have been sampled, even though the scaled time has not moved.
    EXPECT_NEAR(player->sampledTime("pop"), 0.3f, 1e-5f);
    Frames(2);  // 0.5 s: the clip stops
    EXPECT_FALSE(player->IsPlaying("pop"));
    // The clip has stopped, but done comes on a later frame. The ten extra frames below make sure
    // that it is not called a second time.
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    Frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(PlayAnimationUnscaledTest, AScaledPlayStandsStillWhilePaused) {
    player->StartRoutine(TimeScaleUtil::PlayAnimationUnscaled(player, "pop", [this] { ++done; }, Timing::Normal));
    Frames(10);
    EXPECT_TRUE(player->IsPlaying("pop"));
    EXPECT_FLOAT_EQ(player->State("pop")->time, 0.0f);
    // Normal timing follows the time scale, so the clip stood at 0 until now. Six frames of 0.1
    // seconds then carry it past its length of 0.5.
    host->SetTimeScale(1);
    Frames(6);
    EXPECT_FALSE(player->IsPlaying("pop"));
    EXPECT_EQ(done, 0) << "the ordinary play never calls done";
}

TEST_F(PlayAnimationUnscaledTest, ALoopingClipStartsAgainAndNeverFinishes) {
    player->StartRoutine(TimeScaleUtil::PlayAnimationUnscaled(player, "pulse", [this] { ++done; }, Timing::Unscaled));
    Frames(6);  // a loop of 0.4 s starts again from 0 at its end, then two frames more
    EXPECT_TRUE(player->IsPlaying("pulse"));
    EXPECT_NEAR(player->sampledTime("pulse"), 0.2f, 1e-5f);
    // A loop has no end for the routine to report, so code that waits for done must not pass a
    // looping clip.
    EXPECT_EQ(done, 0);
}

TEST_F(PlayAnimationUnscaledTest, StopsQuietlyWhenThePlayerOrClipIsGone) {
    // The routines run on an object of their own. Started on player, they would belong to the
    // object that is destroyed below, and the test could not see how they react to its loss.
    auto* runner = host->CreateObject("Runner")->AddComponent<engine::ClipPlayer>();
    runner->StartRoutine(TimeScaleUtil::PlayAnimationUnscaled(player, "pop", [this] { ++done; }, Timing::Unscaled));
    runner->StartRoutine(TimeScaleUtil::PlayAnimationUnscaled(player, "missing", [this] { ++done; }, Timing::Unscaled));
    Frames(1);
    host->DestroyImmediate(player->owner());
    Frames(10);
    EXPECT_EQ(done, 1) << "a destroyed player ends the clip: done runs once, and never for a missing clip";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ClipPlayer] no clip named \"missing\""), 1);
}

TEST_F(PlayAnimationUnscaledTest, SetUnscaledSwitchesTweensAndAnimatorsToRealTime) {
    float value = 0;
    TimeScaleUtil::SetUnscaled(engine::Tweens::Instance().To(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }));
    auto* animator = host->CreateObject("Door")->AddComponent<engine::StateAnimator>();
    // Returns the animator it was given, so the call can be used within an expression.
    EXPECT_EQ(TimeScaleUtil::SetUnscaled(animator), animator);
    EXPECT_EQ(animator->updateMode, engine::AnimatorClock::Unscaled);
    Frames(5);
    // Five frames of 0.1 seconds are half of the one-second tween. On scaled time the value would
    // still be 0.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

}  // namespace
