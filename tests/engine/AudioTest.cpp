/*
 * Drives an audio source frame by frame, 0.1 seconds at a time by default, and checks its clock
 * and playing state. The fixture makes one source in the base's host; a test gives it a clip,
 * starts it and advances frames before reading the time.
 */
#include "engine/media/Audio.h"

#include <gtest/gtest.h>

#include "engine/scene/Host.h"
#include "support/TestHost.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioTest : public qxtest::HostTest {
protected:
    // The base fixture is complete by now, so its host can already create objects.
    AudioTest() { source = host->CreateObject("Speaker")->AddComponent<AudioSource>(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    AudioSource* source;
};

TEST_F(AudioTest, PlayingEndsAfterTheClipOrWrapsWhenLooping) {
    source->SetClip(AudioClip::Create("hit", 0.5f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // Seven frames are 0.7 seconds; wrapped at the clip's 0.5 this leaves 0.2.
    Frames(7);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    // The sample position is the time at 44100 samples a second, cut to a whole number.
    EXPECT_EQ(source->timeSamples(), static_cast<int>(source->time() * 44100));
}

TEST_F(AudioTest, PitchSpeedsUpAndTimeScaleDoesNot) {
    source->SetClip(AudioClip::Create("music", 1.0f));
    source->SetPitch(2);
    source->Play();
    host->SetTimeScale(0);
    // Even at time scale 0, four frames of 0.1 at pitch 2 advance 0.8, and a fifth reaches the end
    // at 1.0.
    Frames(4);
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingWhileItWaits) {
    source->SetClip(AudioClip::Create("ding", 0.3f));
    source->PlayDelayed(0.2f);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // The first two frames use up the delay of 0.2, so these two are the first to move the clip;
    // one more reaches its end at 0.3.
    Frames(2);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseResumesWhereItWasAndStopRewinds) {
    source->SetClip(AudioClip::Create("bgm", 10.0f));
    source->Play();
    Frames(3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(3);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The time was 0.3 at the pause and the paused frames add nothing, so one more frame gives
    // 0.4.
    Frames(1);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "nothing to resume after a stop";
}

TEST_F(AudioTest, DisabledSourcesStopAndDoNotPlay) {
    source->SetClip(AudioClip::Create("bgm", 10.0f));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    AudioSource* empty = host->CreateObject("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying()) << "no clip, nothing plays";
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndByThemselves) {
    source->SetClip(AudioClip::Create("bgm", 10.0f));
    source->SetVolume(0.5f);
    source->Play();
    auto click = AudioClip::Create("click", 0.2f);
    source->PlayOneShot(click, 0.8f);
    source->PlayOneShot(click);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    EXPECT_EQ(source->lastOneShotClip(), click);
    // The second click passes no volume, so the source's own 0.5 is expected; the 0.8 of the first
    // click must not linger.
    EXPECT_FLOAT_EQ(source->lastOneShotVolume(), 0.5f);
    Frames(2);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    // This count is a running total and does not fall when the shots end.
    EXPECT_EQ(source->oneShotsStarted(), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "bgm");
}

}  // namespace
