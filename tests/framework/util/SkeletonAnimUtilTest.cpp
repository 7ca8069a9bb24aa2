/*
 * Runs the skeleton helpers on a real object in a test host. The fixture builds one object with a
 * skeleton, and tests add the bones, renderers or children they need. Animation time moves when
 * Frame is called, so checks made before a Frame see what the helper did at once, and those after
 * it see what playing did. Both the helper's return value and the skeleton's own state are
 * examined.
 */
#include "framework/util/engineutil/SkeletonAnimUtil.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

// Nothing is playing after construction, which the tests for empty tracks rely on. No bones are
// defined either; tests that need them add their own.
class SkeletonAnimUtilTest : public qxtest::HostTest {
protected:
    SkeletonAnimUtilTest() {
        object = host->CreateObject("Cat");
        skeleton = object->AddComponent<engine::SkeletonRig>();
        // Idle lasts 1 second and Wave half a second; the frame counts in the tests below are
        // chosen from these lengths.
        skeleton->DefineAnimation({"Idle", 1.0f, {}});
        skeleton->DefineAnimation({"Wave", 0.5f, {}});
        skeleton->DefineSkin("gold");
        // "cap" is the slot's starting attachment, to which a reset returns.
        skeleton->DefineSlot("hat", "cap");
    }
    // Both are made through the host and merely pointed to here, so the fixture does not delete
    // them.
    engine::SceneObject* object = nullptr;
    engine::SkeletonRig* skeleton = nullptr;
};

TEST_F(SkeletonAnimUtilTest, PlaysChooseTrackZeroAndTheirLoopFlag) {
    engine::RigTrackEntry* wave = SkeletonAnimUtil::PlayAnimation(skeleton, "Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->trackIndex(), 0);
    EXPECT_FALSE(wave->loops());
    engine::RigTrackEntry* idle = SkeletonAnimUtil::QueueLoop(skeleton, "Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->loops());
    // Queuing Idle must not cut Wave short: it is still the current animation.
    EXPECT_TRUE(SkeletonAnimUtil::IsPlaying(skeleton, "Wave"));
    // Six frames of 0.1 seconds make 0.6, past the 0.5 of Wave, so the queued Idle has taken over.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_EQ(SkeletonAnimUtil::GetAnimationName(skeleton), "Idle");

    SkeletonAnimUtil::PlayIdle(object);
    EXPECT_TRUE(SkeletonAnimUtil::GetCurrentEntry(skeleton)->loops());
    SkeletonAnimUtil::ResetPose(skeleton);
    // After the reset the track has no entry, and the name is given as empty text instead of
    // failing on the missing entry.
    EXPECT_EQ(SkeletonAnimUtil::GetCurrentEntry(skeleton), nullptr);
    EXPECT_EQ(SkeletonAnimUtil::GetAnimationName(skeleton), "");
}

// A missing skeleton or a null object is accepted quietly, so callers need not check first.
TEST_F(SkeletonAnimUtilTest, PlayIdleOnAnObjectWithoutSkeletonDoesNothing) {
    engine::SceneObject* bare = host->CreateObject("Bare");
    SkeletonAnimUtil::PlayIdle(bare);
    // The cast gives the null argument a definite pointer type, which a bare nullptr lacks when an
    // overload is chosen.
    SkeletonAnimUtil::PlayIdle(static_cast<engine::SceneObject*>(nullptr));
    SkeletonAnimUtil::SetSortingOrder(bare, 5);
    EXPECT_EQ(SkeletonAnimUtil::GetSkeleton(bare), nullptr);
    EXPECT_EQ(SkeletonAnimUtil::GetSkeletonInChild(bare), nullptr);
}

TEST_F(SkeletonAnimUtilTest, ReplayStartsAgainFromTheBeginning) {
    SkeletonAnimUtil::PlayAnimation(skeleton, "Wave");
    // Wave is at 0.3 of its 0.5 seconds, so it has not finished by itself when it is replayed.
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    int ends = 0;
    SkeletonAnimUtil::OnEnd(skeleton, [&](engine::RigTrackEntry&) { ++ends; });
    engine::RigTrackEntry* again = SkeletonAnimUtil::Replay(skeleton, "Wave");
    // The end handler runs during Replay, before any further frame, because the running entry is
    // replaced.
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(again->trackTime, 0.0f);
}

TEST_F(SkeletonAnimUtilTest, SetTrackTimeOnAnEmptyTrackChangesNothingAndFreezeStopsTheEntry) {
    // With no entry on the track the call returns null and, as the next line shows, creates no
    // track.
    EXPECT_EQ(SkeletonAnimUtil::SetTrackTime(skeleton, 0, 0.2f, SkeletonAnimUtil::TrackFreeze::Freeze), nullptr);
    EXPECT_EQ(skeleton->trackCount(), 0);

    engine::RigTrackEntry* idle = SkeletonAnimUtil::PlayLoop(skeleton, "Idle");
    // A scale other than 1 shows that Keep leaves the speed alone and does not reset it.
    idle->timeScale = 0.5f;
    SkeletonAnimUtil::SetTrackTime(skeleton, 0, 0.25f, SkeletonAnimUtil::TrackFreeze::Keep);
    EXPECT_FLOAT_EQ(idle->trackTime, 0.25f);
    EXPECT_FLOAT_EQ(idle->timeScale, 0.5f);

    // Frame 15 at thirty frames a second is 0.5 seconds.
    SkeletonAnimUtil::FreezeAtFrame(skeleton, 15);
    EXPECT_FLOAT_EQ(idle->trackTime, 0.5f);
    EXPECT_FLOAT_EQ(idle->timeScale, 0.0f);
    // Time passes for the host, but an entry with time scale 0 stays where it is.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(idle->trackTime, 0.5f);
}

TEST_F(SkeletonAnimUtilTest, FramesCountThirtyASecond) {
    EXPECT_FLOAT_EQ(SkeletonAnimUtil::FramesToSeconds(30), 1.0f);
    EXPECT_FLOAT_EQ(SkeletonAnimUtil::FramesToSeconds(15), 0.5f);
}

TEST_F(SkeletonAnimUtilTest, PauseAndResumeSetTheStateTimeScale) {
    SkeletonAnimUtil::Pause(skeleton);
    EXPECT_FLOAT_EQ(SkeletonAnimUtil::GetTimeScale(skeleton), 0.0f);
    // The second argument is not the new time scale: 5 here and 0 below both end at 1. Resume does
    // not bring back an earlier scale either, as the 3 set below is lost.
    SkeletonAnimUtil::Resume(skeleton, 5);
    EXPECT_FLOAT_EQ(SkeletonAnimUtil::GetTimeScale(skeleton), 1.0f);
    SkeletonAnimUtil::SetTimeScale(skeleton, 3);
    SkeletonAnimUtil::Resume(skeleton, 0);
    EXPECT_FLOAT_EQ(SkeletonAnimUtil::GetTimeScale(skeleton), 1.0f);
}

TEST_F(SkeletonAnimUtilTest, OnlyAHorizontalScaleOfMinusOneIsFlipped) {
    SkeletonAnimUtil::SetFlip(skeleton, SkeletonAnimUtil::Flip::Horizontal);
    EXPECT_TRUE(SkeletonAnimUtil::IsFlipped(skeleton));
    // A scale of -2 is mirrored too but does not count as flipped, since the test is for exactly
    // -1. Flip::None then sets the scale to 1, dropping the size of 2.
    skeleton->scaleX = -2;
    EXPECT_FALSE(SkeletonAnimUtil::IsFlipped(skeleton));
    SkeletonAnimUtil::SetFlip(skeleton, SkeletonAnimUtil::Flip::None);
    EXPECT_FLOAT_EQ(skeleton->scaleX, 1.0f);
}

TEST_F(SkeletonAnimUtilTest, TintSkinAndSlots) {
    SkeletonAnimUtil::SetColor(skeleton, {0.2f, 0.4f, 0.6f, 1});
    // Changes alpha alone and keeps the colour, so green stays at 0.4.
    SkeletonAnimUtil::SetTintAlpha(skeleton, 0.5f);
    EXPECT_FLOAT_EQ(skeleton->tint.g, 0.4f);
    EXPECT_FLOAT_EQ(skeleton->tint.a, 0.5f);
    // Unlike SetTintAlpha, this also replaces the colour: green goes from 0.4 back to 1.
    SkeletonAnimUtil::SetAlpha(skeleton, 0.3f);
    EXPECT_FLOAT_EQ(skeleton->tint.g, 1.0f);
    EXPECT_FLOAT_EQ(skeleton->tint.a, 0.3f);

    SkeletonAnimUtil::SetAttachment(skeleton, "hat", "crown");
    EXPECT_EQ(skeleton->attachment("hat"), "crown");
    // Choosing the skin this way also undoes the attachment change, so "crown" gives way to "cap".
    SkeletonAnimUtil::SetSkinAndReset(skeleton, "gold");
    EXPECT_EQ(skeleton->skin(), "gold");
    EXPECT_EQ(skeleton->attachment("hat"), "cap");
}

TEST_F(SkeletonAnimUtilTest, SortingOrderAndVisibilityGoToTheRenderers) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* child = host->CreateObject("Tail", object);
    auto* childRenderer = child->AddComponent<engine::MeshRenderer>();
    // A second skeleton on the child lets the last check tell the child's from the parent's own.
    child->AddComponent<engine::SkeletonRig>();

    SkeletonAnimUtil::SetSortingOrder(skeleton, 7);
    EXPECT_EQ(SkeletonAnimUtil::GetSortingOrder(skeleton), 7);
    // The plain call reaches the skeleton's own object; the child changes with the InChildren
    // variant.
    EXPECT_EQ(childRenderer->sortingOrder, 0);
    SkeletonAnimUtil::SetSortingOrderInChildren(object, 3);
    EXPECT_EQ(renderer->sortingOrder, 3);
    EXPECT_EQ(childRenderer->sortingOrder, 3);
    SkeletonAnimUtil::SetVisible(skeleton, false);
    EXPECT_FALSE(renderer->enabled());
    // The search passes over the skeleton on the object itself and returns the one below it.
    EXPECT_EQ(SkeletonAnimUtil::GetSkeletonInChild(object), child->GetComponent<engine::SkeletonRig>());
}

TEST_F(SkeletonAnimUtilTest, HandlersCanBeRemoved) {
    int completions = 0;
    const int id = SkeletonAnimUtil::OnComplete(skeleton, [&](engine::RigTrackEntry&) { ++completions; });
    SkeletonAnimUtil::PlayLoop(skeleton, "Wave");
    // Five frames of 0.1 seconds complete one 0.5 second loop. The ten frames after the removal
    // would complete two more, so a count of 1 shows the handler is gone.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    SkeletonAnimUtil::RemoveHandler(skeleton, id);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonAnimUtilTest, BoneHierarchyIsSpawnedNestedAndFollowsTheBones) {
    skeleton->DefineBone({"root", "", 0, 0, 0, 1, 1});
    skeleton->DefineBone({"body", "root", 0, 40, 0, 1, 1});
    // Bone positions are relative to the parent bone: head sits at 30 above body, and its object
    // gets a local 30, not 40 + 30 = 70.
    skeleton->DefineBone({"head", "body", 0, 30, 90, 2, 2});
    engine::SceneObject* root = SkeletonAnimUtil::SpawnBoneHierarchy(skeleton);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->parent(), object);
    ASSERT_NE(root->GetChild(0), nullptr);
    engine::SceneObject* head = root->GetChild(0)->GetChild(0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name(), "head");
    EXPECT_EQ(head->localPosition(), (engine::Vec3{0, 30, 0}));
    EXPECT_EQ(head->localScale(), (engine::Vec3{2, 2, 1}));
    // Spawning also puts a RigUtility on the skeleton's object.
    EXPECT_NE(object->GetComponent<engine::RigUtility>(), nullptr);
}

// Without bones the result is null and a single warning is logged, so callers must check the
// pointer.
TEST_F(SkeletonAnimUtilTest, SpawningWithoutBonesGivesNothing) {
    EXPECT_EQ(SkeletonAnimUtil::SpawnBoneHierarchy(skeleton), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[RigUtility]"), 1);
}

TEST_F(SkeletonAnimUtilTest, BoxBoneFollowsItsBoneAndNamesItsSlot) {
    skeleton->DefineBone({"paw", "", 12, -5, 0, 1, 1});
    engine::SceneObject* box = SkeletonAnimUtil::AddBoxBone(skeleton, "paw", "hat");
    EXPECT_EQ(box->name(), "boxBone");
    EXPECT_EQ(box->parent(), object);
    auto* follower = box->GetComponent<engine::RigBoneFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->valid());
    // The box takes its bone's position during a frame, not when it is added.
    Frame(0.1f);
    EXPECT_EQ(box->localPosition(), (engine::Vec3{12, -5, 0}));

    // An unknown bone still yields a box with a follower, but the follower is not valid. Only this
    // one warns, once, and the valid follower above adds no warning.
    auto* lost = SkeletonAnimUtil::AddBoxBone(skeleton, "tail", "hat")->GetComponent<engine::RigBoneFollower>();
    EXPECT_FALSE(lost->valid());
    Frame(0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[RigBoneFollower]"), 1);
}

TEST_F(SkeletonAnimUtilTest, UtilityPartsAreAddedToTheSkeletonsObject) {
    engine::RigUtility* utility = SkeletonAnimUtil::AddSkeletonUtility(skeleton);
    EXPECT_EQ(utility->owner(), object);
    EXPECT_EQ(SkeletonAnimUtil::AddUtilityBone(skeleton)->skeleton.get(), skeleton);
    // The constraint refers to the utility already on the object, not to a second one.
    EXPECT_EQ(SkeletonAnimUtil::AddUtilityConstraint(skeleton)->utility.get(), utility);
}

}  // namespace
