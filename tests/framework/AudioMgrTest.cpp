/*
 * Tests AudioMgr's music channel, pooled effect channels, pitch and switches, using clips made in
 * memory instead of loaded files. The fixture installs a static clip loader that counts its calls,
 * and Make creates and initialises the manager for a test. Sounds advance with the host's frames,
 * so a test ends a clip by stepping past its 1 s length. The last test goes through GameMgr, whose
 * pause affects the time scale, the music and the stage's sound together.
 */
#include <gtest/gtest.h>

#include "engine/gui/GuiStage.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppRunFlags.h"
#include "framework/audio/AudioMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/time/TimeUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class AudioMgrTest : public qxtest::FrameworkTest {
protected:
    AudioMgrTest() {
        AudioMgr::ClipLoader = [this](const std::string& path) -> engine::AudioClipPtr {
            ++loads;
            if (path == "Audio/missing") return nullptr;
            // Drops the six characters of "Audio/", so "Audio/pop" gives a clip named "pop". A
            // path shorter than six characters would make substr throw.
            return engine::AudioClip::Create(path.substr(6), 1.0f);
        };
    }
    // The loader captures this fixture, so it must be cleared before the fixture is gone. The host
    // goes first, while the loader is still in place.
    ~AudioMgrTest() override {
        host.reset();
        AudioMgr::ClipLoader = nullptr;
    }
    AudioMgr* Make() {
        auto* mgr = AudioMgr::Instance();
        mgr->Init();
        return mgr;
    }
    int loads = 0;
};

TEST_F(AudioMgrTest, MusicPlayedTwiceIsNotRestartedAndWaitsForItsSwitch) {
    auto* mgr = Make();
    EXPECT_TRUE(mgr->IsOpenBGM() && mgr->IsOpenEffect()) << "both switches on without stored values";
    EXPECT_FLOAT_EQ(engine::GuiStage::Instance().soundVolume(), 1.0f);
    mgr->PlayBGM(AudioNames::BgmMainScene, true);
    Frame(0.3f);
    const float position = mgr->bgmSource()->time();
    mgr->PlayBGM(AudioNames::BgmMainScene, true);
    EXPECT_EQ(loads, 1) << "no reload";
    EXPECT_FLOAT_EQ(mgr->bgmSource()->time(), position) << "no restart";

    mgr->SetIsOpenBGM(false);
    EXPECT_FALSE(mgr->bgmSource()->isPlaying());
    mgr->StopBGM();
    // Music requested while its switch is off still gets its clip, which lets the switch start it
    // later without another PlayBGM.
    mgr->PlayBGM(AudioNames::BgmLobbyScene, false);
    ASSERT_TRUE(mgr->bgmSource()->clip());
    EXPECT_EQ(mgr->bgmSource()->clip()->name(), "bgm_LobbyScene") << "switched off keeps its clip";
    EXPECT_FALSE(mgr->bgmSource()->isPlaying());
    mgr->SetIsOpenBGM(true);
    EXPECT_TRUE(mgr->bgmSource()->isPlaying());
    // The fallback is 0, so reading 1 proves that the switch was stored.
    EXPECT_EQ(PrefsUtil::ReadInt(AudioMgr::BgmKey, 0), 1);
}

TEST_F(AudioMgrTest, DynamicEffectsArePooled) {
    auto* mgr = Make();
    // No frame passes between the calls, so no channel is free for reuse and the pool grows to
    // three.
    for (int i = 0; i < 3; ++i) mgr->PlayDynamicEffect("pop", 0, true);
    ASSERT_EQ(mgr->dynamicEffectSources().size(), 3u) << "three busy channels";
    engine::AudioSource* first = mgr->dynamicEffectSources()[0].get();
    Frame(1.5f);  // all three clips ended
    mgr->PlayDynamicEffect("pop", 0, true);
    EXPECT_EQ(mgr->dynamicEffectSources().size(), 3u);
    EXPECT_TRUE(first->isPlaying()) << "the fourth effect reuses the first channel";
    // The first channel is busy again, so the next idle one, index 1, is taken and the pool stays
    // at three even though no clip is found.
    mgr->PlayDynamicEffect("missing", 0, true);
    EXPECT_EQ(mgr->dynamicEffectSources().size(), 3u) << "an idle channel is taken; a missing clip plays nothing";
    EXPECT_FALSE(mgr->dynamicEffectSources()[1]->isPlaying());
    EXPECT_FLOAT_EQ(mgr->newEffectVolume(), 0.0f) << "no own channels yet";
}

TEST_F(AudioMgrTest, PitchFollowsTheTimeScaleUnlessUnscaled) {
    auto* mgr = Make();
    host->SetTimeScale(0.5f);
    mgr->PlayOnceEffect("hit", false, false);
    EXPECT_FLOAT_EQ(mgr->effectSource()->pitch(), 0.5f);
    mgr->PlayOnceEffect("hit", false, true);
    EXPECT_FLOAT_EQ(mgr->effectSource()->pitch(), 1.0f);
    EXPECT_EQ(mgr->unscaledCount(), 1u);
    // The pitch stays at 1 when the scale changes during an unscaled effect, so the exemption
    // holds beyond the moment the effect starts.
    TimeScaleUtil::SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(mgr->effectSource()->pitch(), 1.0f);
    mgr->SetIsOpenEffect(false);
    mgr->StopOnceEffect();
    mgr->PlayOnceEffect("hit", false, true);
    EXPECT_FALSE(mgr->effectSource()->isPlaying()) << "dropped while effects are off";
}

}  // namespace

#include "framework/app/GameMgr.h"

namespace {

TEST_F(AudioMgrTest, GamePauseAndResume) {
    auto* mgr = Make();
    mgr->PlayBGM(AudioNames::BgmMainScene, true);
    auto& game = GameMgr::Instance();
    game.Resume();
    EXPECT_FLOAT_EQ(host->timeScale(), 1.0f) << "a resume without a pause keeps the current scale";
    // A scale other than 1 shows that Resume restores what Pause found: 0.5 goes to 0 and back to
    // 0.5, not to 1.
    host->SetTimeScale(0.5f);
    game.Pause();
    EXPECT_FLOAT_EQ(host->timeScale(), 0.0f);
    EXPECT_TRUE(AppRunFlags::IsGamePaused);
    EXPECT_FALSE(mgr->bgmSource()->isPlaying());
    EXPECT_FALSE(engine::GuiStage::Instance().soundEnabled());
    game.Resume();
    EXPECT_FLOAT_EQ(host->timeScale(), 0.5f);
    EXPECT_TRUE(mgr->bgmSource()->isPlaying());
    EXPECT_FALSE(game.IsPaused());
}

}  // namespace
