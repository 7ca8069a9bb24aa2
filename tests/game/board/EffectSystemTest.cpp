/*
 * Follows board effects from the call that plays them to their return to the pool, and the star
 * that flies across the UI. An EffectSystem object is created first in each test, since the static
 * calls work on the pools and the message listener that it sets up. Playing takes an object from
 * the pool, places it under the active root and starts a timer on it; when the time is up the
 * object moves to the pooled root and the release callback runs. Time passes only through Run, so
 * the checks sit just before and just after a deadline.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "GiftsSwitch.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Host.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/Timer.h"
#include "game/board/EffectSystem.h"
#include "game/board/PlayEffectData.h"
#include "game/defs/GameWorldMsg.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::EffectSystem;
using ProjectApp::PlayEffectData;

constexpr const char* kEffect = "Prefab/Effect/EliminateEffect_Star";

// The UI graph that shows the engine object, searched from `from` down; null when none does.
engine::GuiGraph* WrapperOf(const engine::SceneObject* shown, const engine::GuiComponent& from) {
    // The search goes depth first and stops at the first graph whose native object is this very
    // pointer; nested components are entered by recursion.
    for (engine::GuiObject* child : from.children()) {
        if (auto* graph = dynamic_cast<engine::GuiGraph*>(child); graph && graph->nativeObject() == shown) return graph;
        if (auto* component = dynamic_cast<engine::GuiComponent*>(child))
            if (engine::GuiGraph* found = WrapperOf(shown, *component)) return found;
    }
    return nullptr;
}

class EffectSystemTest : public qxtest::FrameworkTest {
protected:
    void Run(float seconds) {
        // Adding 0.05 repeatedly leaves a small float error. The margin keeps it from causing an
        // extra frame: Run(0.2f) is meant to be four frames, not five.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Frame(0.05f);
    }
    void SetGifts(bool on) { info = boardtest::SetGiftsSwitch(on); }
    // Needs a live pools root, so a test must have created its EffectSystem before it calls this.
    engine::SceneObject* root(const char* name) const { return EffectSystem::poolsRoot()->FindChild(name); }

    std::shared_ptr<ProjectApp::InfoModel> info;
};

TEST_F(EffectSystemTest, AnEffectGoesBackToItsPoolAfterItsTimeAndIsReusedByTheNextPlay) {
    EffectSystem system;
    int releases = 0;
    engine::SceneObject* placed = nullptr;
    const engine::Vec3 at{1, 2, 0};
    engine::SceneObject* effect = EffectSystem::PlayEffect(
        kEffect, at, 3.0f, [&] { ++releases; }, [&](engine::SceneObject* o) { placed = o; });
    ASSERT_NE(effect, nullptr);
    // The placement callback has already run when PlayEffect returns, and it got the same object.
    EXPECT_EQ(placed, effect);
    EXPECT_EQ(effect->position(), at);
    EXPECT_EQ(effect->parent(), root(EffectSystem::ActiveRootName));
    auto* timer = effect->GetComponent<ZendricCore::SimpleTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerName(), "Effect_Time");

    Run(2.9f);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(effect->activeSelf());
    // The total is now 3.1 s, just past the effect's 3 s.
    Run(0.2f);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->parent(), root(EffectSystem::PooledRootName));
    // Longer than another full period, so a timer that repeated, or a second return to the pool,
    // would show as a second release.
    Run(4.0f);
    EXPECT_EQ(releases, 1);

    engine::SceneObject* again = EffectSystem::PlayEffect(kEffect, {}, 1.0f);
    EXPECT_EQ(again, effect);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), root(EffectSystem::ActiveRootName));
}

TEST_F(EffectSystemTest, TwoPlaysOfOneTemplateAtOnceUseTwoObjectsEachWithItsOwnTime) {
    EffectSystem system;
    int first = 0, second = 0;
    engine::SceneObject* a = EffectSystem::PlayEffect(kEffect, {}, 1.0f, [&] { ++first; });
    // The first object is still in use, so the pool cannot hand it out again and must supply
    // another.
    engine::SceneObject* b = EffectSystem::PlayEffect(kEffect, {}, 2.0f, [&] { ++second; });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    Run(1.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Run(1.0f);
    EXPECT_EQ(second, 1);
}

TEST_F(EffectSystemTest, TheMessageListenerPlaysEffectDataAndIgnoresOtherPayloads) {
    EffectSystem system;
    auto& game = ZendricCore::GameDispatcher::Instance();
    const uint32_t id = ProjectApp::GameWorldMsg::PlayEffect;
    // A payload of the wrong type and an empty one must both be dropped before a pool is made for
    // them.
    game.Dispatch(id, ZendricCore::Payload(std::string("not an effect")));
    game.Dispatch(id, ZendricCore::Payload{});
    EXPECT_EQ(EffectSystem::effectPool()->poolCount(), 0u);

    int releases = 0;
    engine::SceneObject* placed = nullptr;
    // The fields are given in order: template, position, seconds, release callback, placement
    // callback. Both callbacks capture locals by reference, so those locals must outlive the run
    // below.
    PlayEffectData data{
        kEffect, {3, 0, 0}, 0.5f, [&] { ++releases; }, [&](engine::SceneObject* o) { placed = o; }};
    game.Dispatch(id, ZendricCore::Payload(data));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->position(), (engine::Vec3{3, 0, 0}));
    Run(0.6f);
    EXPECT_EQ(releases, 1);
}

TEST_F(EffectSystemTest, AMissingTemplateGivesNoEffectAndALoggedError) {
    EffectSystem system;
    int releases = 0;
    EXPECT_EQ(EffectSystem::PlayEffect("Prefab/Effect/NoSuchEffect", {}, 1.0f, [&] { ++releases; }), nullptr);
    Run(1.2f);
    // Nothing was played, so the release callback must stay silent even after the effect's time
    // would have passed.
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(log.Contains("Prefab/Effect/NoSuchEffect"));
}

TEST_F(EffectSystemTest, ThePoolsAndTheListenerComeBackAfterTheFrameworkStartsAfresh) {
    {
        EffectSystem system;
        ASSERT_NE(EffectSystem::PlayEffect(kEffect, {}, 1.0f), nullptr);
    }
    // The first system has already left its scope, so it is destroyed while its host still exists.
    // The old host then goes before the framework state is reset and a new one is made.
    host.reset();
    qxtest::ResetFrameworkState();
    host = MakeHost();

    EffectSystem system;
    ASSERT_NE(EffectSystem::poolsRoot(), nullptr);
    EXPECT_EQ(EffectSystem::poolsRoot()->childCount(), 2);
    engine::SceneObject* placed = nullptr;
    // Playing by message instead of a direct call proves that the new system listens on the new
    // dispatcher too.
    ZendricCore::GameDispatcher::Instance().Dispatch(
        ProjectApp::GameWorldMsg::PlayEffect,
        ZendricCore::Payload(
            PlayEffectData{kEffect, {}, 1.0f, {}, [&](engine::SceneObject* o) { placed = o; }}));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), root(EffectSystem::ActiveRootName));
}

TEST_F(EffectSystemTest, AStarFliesOnlyWithTheGiftsSwitchOnAndIsGoneAfterItsLifetime) {
    EffectSystem system;
    // Looks the star up afresh at each call, because a kept pointer would be useless once the star
    // is gone.
    const auto star = [this] { return host->Find("EliminateEffect_Star"); };
    SetGifts(false);
    EffectSystem::FlyEliminateStar({0, 0, 0});
    EXPECT_EQ(star(), nullptr);

    SetGifts(true);
    host->SetResolution(720, 1600, false);
    EffectSystem::FlyEliminateStar({0, 0, 0});
    ASSERT_NE(star(), nullptr);
    // The height of 1600 against a base of 1280 gives a scale of 1.25, which the star's first
    // child must carry as well.
    EXPECT_FLOAT_EQ(EffectSystem::screenScale(), 1600.0f / 1280.0f);
    EXPECT_FLOAT_EQ(star()->GetChild(0)->localScale().x, 1600.0f / 1280.0f);
    // The star is still there at 0.8 s and gone by 1.0 s, so its lifetime ends between the two.
    Run(0.8f);
    EXPECT_NE(star(), nullptr);
    Run(0.2f);
    EXPECT_EQ(star(), nullptr);
}

TEST_F(EffectSystemTest, AStarFliesToTheTopBarsFlyPoint) {
    EffectSystem system;
    SetGifts(true);
    // The targets are shared static state, so they are reset before the test and again at its end
    // to keep the fly point out of other tests.
    ProjectApp::RewardFlyTargets::Reset();
    ProjectApp::RewardFlyTargets::Current().topBarFlyPoint = engine::Vec2{300, 120};
    EffectSystem::FlyEliminateStar({0, 0, 0});
    engine::SceneObject* star = host->Find("EliminateEffect_Star");
    ASSERT_NE(star, nullptr);
    // The flight is measured on the UI graph that shows the star, because the target is a point in
    // UI coordinates.
    engine::GuiGraph* wrapper = WrapperOf(star, engine::GuiStage::Instance().root());
    ASSERT_NE(wrapper, nullptr);
    Run(0.5f);  // the flight takes 0.4 s
    const engine::Vec2 landed = ProjectApp::UIPositionHelper::GetRootPosition(wrapper);
    EXPECT_NEAR(landed.x, 300, 0.01f);
    EXPECT_NEAR(landed.y, 120, 0.01f);
    ProjectApp::RewardFlyTargets::Reset();
}

}  // namespace
