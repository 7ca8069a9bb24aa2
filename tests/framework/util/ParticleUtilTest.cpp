/*
 * Checks that restarting or clearing an effect reaches the particle systems of the whole active
 * tree and leaves inactive objects alone. The fixture builds a root with one active and one hidden
 * child, and each test looks at all three systems afterwards.
 */
#include "framework/util/engineutil/ParticleUtil.h"

#include <gtest/gtest.h>

#include "engine/media/Render.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

class ParticleUtilTest : public qxtest::HostTest {
protected:
    ParticleUtilTest() {
        root = host->CreateObject("Fireworks");
        rootSystem = root->AddComponent<engine::ParticleSystem>();
        childSystem = host->CreateObject("Sparks", root)->AddComponent<engine::ParticleSystem>();
        engine::SceneObject* hidden = host->CreateObject("Smoke", root);
        hiddenSystem = hidden->AddComponent<engine::ParticleSystem>();
        hidden->SetActive(false);
        // Starts each system away from zero, so that a reset to 0 can be told from a system that
        // was not touched.
        for (auto* s : {rootSystem, childSystem, hiddenSystem}) s->time = 1.5f;
    }
    engine::SceneObject* root = nullptr;
    engine::ParticleSystem *rootSystem, *childSystem, *hiddenSystem;
};

TEST_F(ParticleUtilTest, RestartPlaysEverySystemOfTheActiveTreeOnceFromZero) {
    ParticleUtil::Restart(root);
    for (auto* s : {rootSystem, childSystem}) {
        EXPECT_FLOAT_EQ(s->time, 0.0f);
        EXPECT_EQ(s->playCount, 1) << "each system played once, not again through its parent";
    }
    EXPECT_EQ(hiddenSystem->playCount, 0);
    EXPECT_FLOAT_EQ(hiddenSystem->time, 1.5f);
}

TEST_F(ParticleUtilTest, ClearEmptiesAndStopsEverySystemOfTheActiveTree) {
    ParticleUtil::Clear(root);
    for (auto* s : {rootSystem, childSystem}) {
        EXPECT_FALSE(s->isPlaying);
        EXPECT_FLOAT_EQ(s->time, 0.0f);
    }
    EXPECT_TRUE(hiddenSystem->isPlaying);
    // A system that was still running would have moved on to 0.5 in this frame, so a time of 0
    // shows that it has really stopped.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(rootSystem->time, 0.0f);
    // Has no expectation of its own: the test passes if the call returns without a crash.
    ParticleUtil::Clear(nullptr);
}

}  // namespace
