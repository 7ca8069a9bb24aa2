/*
 * Checks the armature helpers on an object whose rig has two animations, two slots and one bone.
 * Listeners for five notice types write each notice as a line of text, so a test can compare the
 * whole sequence of a playback. Playback advances only with host frames: a test starts an
 * animation through the helpers, runs frames, and then looks at the notices or at the state the
 * rig keeps for that animation.
 */
#include "framework/util/engineutil/ArmatureAnimUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

class ArmatureAnimUtilTest : public qxtest::HostTest {
protected:
    ArmatureAnimUtilTest() {
        object = host->CreateObject("Dragon");
        armature = object->AddComponent<engine::ArmatureRig>("dragon");
        armature->DefineAnimation({"Idle", 1.0f, {}});
        // Roar lasts 0.5 s, with a frame event at 0.2 s and a sound event at 0.3 s; the expected
        // notice order follows from these times.
        armature->DefineAnimation({"Roar", 0.5f,
                                   {{std::string(engine::kArmatureFrameEvent), "shake", 0.2f},
                                    {std::string(engine::kArmatureSoundEvent), "roar.ogg", 0.3f}}});
        armature->DefineSlot("wing", {"wing_small", "wing_big"});
        // This slot starts without displays; a later test puts an object into it.
        armature->DefineSlot("rider", {});
        armature->DefineBone("tail");
        for (auto type : {engine::kArmatureStart, engine::kArmatureLoopComplete, engine::kArmatureComplete,
                          engine::kArmatureFrameEvent, engine::kArmatureSoundEvent}) {
            // A line holds the type and the animation, then the notice's own name if it has one,
            // such as "frameEvent Roar shake" or just "start Roar".
            armature->AddEventListener(type, [this](const engine::ArmatureNotice& n) {
                notes.push_back(n.type + " " + n.animationName + (n.name.empty() ? "" : " " + n.name));
            });
        }
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    engine::SceneObject* object = nullptr;
    engine::ArmatureRig* armature = nullptr;
    std::vector<std::string> notes;
};

TEST_F(ArmatureAnimUtilTest, PlayAnimationPlaysOnceAndCompletesOnce) {
    ArmatureAnimUtil::PlayAnimation(armature, "Roar");
    // 1.2 s is more than twice Roar's length, so a second round would show up as further notices.
    // Even a single play reports loopComplete before complete.
    Frames(12);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Roar", "frameEvent Roar shake", "soundEvent Roar roar.ogg",
                                               "loopComplete Roar", "complete Roar"}));
    EXPECT_TRUE(ArmatureAnimUtil::IsCompleted(armature, "Roar"));
    EXPECT_FALSE(ArmatureAnimUtil::IsPlaying(armature, "Roar"));
}

TEST_F(ArmatureAnimUtilTest, PlayLoopRepeatsWithoutEnd) {
    ArmatureAnimUtil::PlayLoop(armature, "Idle");
    // 3.5 s of a 1 s animation end three rounds, and no complete notice follows.
    Frames(35);
    EXPECT_EQ(notes, (std::vector<std::string>{"start Idle", "loopComplete Idle", "loopComplete Idle",
                                               "loopComplete Idle"}));
    EXPECT_TRUE(ArmatureAnimUtil::IsPlaying(armature, "Idle"));
    // A playTimes of 0 stands for endless repetition.
    EXPECT_EQ(ArmatureAnimUtil::GetState(armature, "Idle")->playTimes, 0);
}

TEST_F(ArmatureAnimUtilTest, PlayIdleOnAnObjectWithoutArmatureDoesNothing) {
    engine::SceneObject* bare = host->CreateObject("Bare");
    // The helpers accept an object without an armature and leave it alive. The same call on the
    // real object then starts Idle, which shows that the call does work.
    ArmatureAnimUtil::PlayIdle(bare);
    ArmatureAnimUtil::SetSortingOrder(bare, 4);
    ArmatureAnimUtil::DisposeArmature(bare);
    EXPECT_TRUE(bare->alive());
    ArmatureAnimUtil::PlayIdle(object);
    EXPECT_TRUE(ArmatureAnimUtil::IsPlaying(armature, "Idle"));
}

TEST_F(ArmatureAnimUtilTest, StatesOfAnimationsNeverPlayedAnswerFalse) {
    // A state exists only once its animation has been played, so the two queries below have to
    // cope with a missing one.
    EXPECT_EQ(ArmatureAnimUtil::GetState(armature, "Roar"), nullptr);
    EXPECT_FALSE(ArmatureAnimUtil::IsPlaying(armature, "Roar"));
    EXPECT_FALSE(ArmatureAnimUtil::IsCompleted(armature, "Roar"));
}

TEST_F(ArmatureAnimUtilTest, FadeInEndsOnlyTheSameLayerAndGroup) {
    // Idle goes into the group "body", while the helper fades into layer 0 with an empty group.
    // Roar therefore does not end it, and both states exist side by side.
    armature->FadeIn("Idle", 0, 0, 1, "body", engine::FadeOutMode::SameLayerAndGroup);
    ArmatureAnimUtil::FadeIn(armature, "Roar", 2);
    const engine::ArmatureState* roar = ArmatureAnimUtil::GetState(armature, "Roar");
    ASSERT_NE(roar, nullptr);
    EXPECT_FLOAT_EQ(roar->fadeInTime, 0.1f);
    EXPECT_EQ(roar->layer, 0);
    EXPECT_EQ(roar->group, "");
    EXPECT_EQ(roar->playTimes, 2);
    EXPECT_NE(ArmatureAnimUtil::GetState(armature, "Idle"), nullptr);

    // Now Idle uses the same empty group as Roar and fades in over no time, so Roar's state is
    // gone at once, without a frame in between.
    armature->FadeIn("Idle", 0, 0, 0, "", engine::FadeOutMode::SameLayerAndGroup);
    EXPECT_EQ(ArmatureAnimUtil::GetState(armature, "Roar"), nullptr);
}

TEST_F(ArmatureAnimUtilTest, PlayCurrentPlaysTheLastAnimationAgain) {
    ArmatureAnimUtil::PlayAnimation(armature, "Roar");
    // 0.6 s lets the 0.5 s animation finish, so PlayCurrent has to start a completed animation
    // again, this time for three rounds.
    Frames(6);
    ArmatureAnimUtil::PlayCurrent(armature, 3);
    const engine::ArmatureState* again = ArmatureAnimUtil::GetState(armature, "Roar");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isPlaying);
    EXPECT_EQ(again->playTimes, 3);
    ArmatureAnimUtil::StopAll(armature);
    EXPECT_FALSE(ArmatureAnimUtil::IsPlaying(armature, "Roar"));
}

TEST_F(ArmatureAnimUtilTest, TimeScaleSlowsTheController) {
    ArmatureAnimUtil::SetTimeScale(armature, 0.5f);
    ArmatureAnimUtil::PlayAnimation(armature, "Roar");
    // At half speed 0.6 s of frames move Roar by only 0.3 s. Five more bring it to 0.55 s, past
    // its end at 0.5 s.
    Frames(6);
    EXPECT_FALSE(ArmatureAnimUtil::IsCompleted(armature, "Roar"));
    Frames(5);
    EXPECT_TRUE(ArmatureAnimUtil::IsCompleted(armature, "Roar"));
    EXPECT_FLOAT_EQ(ArmatureAnimUtil::GetTimeScale(armature), 0.5f);
}

TEST_F(ArmatureAnimUtilTest, RemovedHandlersAreNotCalled) {
    int completes = 0;
    const int id = ArmatureAnimUtil::OnComplete(armature, [&](const engine::ArmatureNotice&) { ++completes; });
    ArmatureAnimUtil::RemoveStart(armature, id);  // another notice's removal leaves it
    ArmatureAnimUtil::RemoveComplete(armature, id);
    ArmatureAnimUtil::PlayAnimation(armature, "Roar");
    // Long enough for Roar to complete, so a handler still registered would have counted 1.
    Frames(6);
    EXPECT_EQ(completes, 0);
}

TEST_F(ArmatureAnimUtilTest, SlotsBonesAndDisplays) {
    EXPECT_EQ(ArmatureAnimUtil::GetSlot(armature, "horn"), nullptr);
    EXPECT_NE(ArmatureAnimUtil::GetBone(armature, "tail"), nullptr);
    EXPECT_EQ(ArmatureAnimUtil::GetBone(armature, "head"), nullptr);
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(armature, "wing"), nullptr) << "a picture, not an object";
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(armature, "horn"), nullptr);

    // Without an index the new display goes to index 0 and is shown there; with an index, as
    // below, it is shown at that one.
    ArmatureAnimUtil::ReplaceSlotDisplay(armature, "wing", "wing_big");
    EXPECT_EQ(armature->GetSlot("wing")->displayName, "wing_big");
    EXPECT_EQ(armature->GetSlot("wing")->displayIndex, 0);
    ArmatureAnimUtil::ReplaceSlotDisplay(armature, "wing", "wing_small", 1);
    EXPECT_EQ(armature->GetSlot("wing")->displayIndex, 1);
    // An unknown slot name is ignored.
    ArmatureAnimUtil::ReplaceSlotDisplay(armature, "horn", "wing_big");

    engine::SceneObject* rider = host->CreateObject("Rider");
    armature->SetSlotDisplayObject("rider", rider);
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(armature, "rider"), rider);
}

TEST_F(ArmatureAnimUtilTest, DisposeEndsTheArmatureWithItsObject) {
    // The handle answers null once the object is gone, so the end can be checked without touching
    // the plain object pointer.
    const engine::Ref<engine::SceneObject> ref = object->ref();
    ArmatureAnimUtil::PlayLoop(armature, "Idle");
    ArmatureAnimUtil::DisposeArmature(object);
    Frames(2);
    EXPECT_EQ(ref.get(), nullptr);
    // No start notice either: playing alone sends none, and the armature is gone before the first
    // frame.
    EXPECT_TRUE(notes.empty());
}

TEST_F(ArmatureAnimUtilTest, LookupsFlipAndSortingOrder) {
    engine::SceneObject* parent = host->CreateObject("Nest");
    object->SetParent(parent);
    EXPECT_EQ(ArmatureAnimUtil::GetArmatureInChild(parent), armature);
    ArmatureAnimUtil::SetFlipX(armature, true);
    EXPECT_TRUE(ArmatureAnimUtil::IsFlipX(armature));
    // The order is set through the object and read back through its armature.
    ArmatureAnimUtil::SetSortingOrder(object, 9);
    EXPECT_EQ(ArmatureAnimUtil::GetSortingOrder(armature), 9);
    // Frames are counted at 30 per second.
    EXPECT_FLOAT_EQ(ArmatureAnimUtil::FramesToSeconds(30), 1.0f);
    EXPECT_FLOAT_EQ(ArmatureAnimUtil::FramesToSeconds(15), 0.5f);
}

}  // namespace
