/*
 * Plays, freezes, tints and inspects skeletal animations through short calls on a rig. The play
 * and queue functions all use track 0 and differ in whether they set or add the animation and
 * whether it repeats. Visibility and sorting order go to the MeshRenderer on the rig's object,
 * while tint, flip and speed are fields of the rig itself. Functions that take a scene object
 * accept null; those that take a rig use it unchecked, so test the result of GetSkeleton before
 * passing it on.
 */
#include "framework/util/engineutil/SkeletonAnimUtil.h"

#include <string>
#include <utility>

#include "engine/scene/Host.h"

namespace ZendricCore::SkeletonAnimUtil {

using engine::RigLoop;
using engine::RigTrackEntry;
using engine::SkeletonRig;

void PlayIdle(engine::SceneObject* object) {
    if (auto* skeleton = GetSkeleton(object)) PlayIdle(skeleton);
}

RigTrackEntry* PlayIdle(SkeletonRig* skeleton) { return PlayLoop(skeleton, IdleAnimation); }

RigTrackEntry* PlayAnimation(SkeletonRig* skeleton, std::string_view name) {
    return skeleton->SetAnimation(0, name, RigLoop::Once);
}

RigTrackEntry* PlayLoop(SkeletonRig* skeleton, std::string_view name) {
    return skeleton->SetAnimation(0, name, RigLoop::Repeat);
}

RigTrackEntry* QueueAnimation(SkeletonRig* skeleton, std::string_view name) {
    return skeleton->AddAnimation(0, name, RigLoop::Once, 0);
}

RigTrackEntry* QueueLoop(SkeletonRig* skeleton, std::string_view name) {
    return skeleton->AddAnimation(0, name, RigLoop::Repeat, 0);
}

RigTrackEntry* Replay(SkeletonRig* skeleton, std::string_view name) {
    skeleton->ClearTrack(0);
    RigTrackEntry* entry = skeleton->SetAnimation(0, name, RigLoop::Once);
    // The entry is null for an unknown name, and by then track 0 has already been cleared.
    if (entry) entry->trackTime = 0;
    return entry;
}

void ClearTrack(SkeletonRig* skeleton) { skeleton->ClearTrack(0); }
void ClearTracks(SkeletonRig* skeleton) { skeleton->ClearTracks(); }
void SetToSetupPose(SkeletonRig* skeleton) { skeleton->SetToSetupPose(); }

// Neither step here writes the time scale, so a rig stopped by Pause also needs Resume.
void ResetPose(SkeletonRig* skeleton) {
    skeleton->SetToSetupPose();
    skeleton->ClearTracks();
}

float GetTimeScale(const SkeletonRig* skeleton) { return skeleton->timeScale; }
void SetTimeScale(SkeletonRig* skeleton, float scale) { skeleton->timeScale = scale; }
// The old speed is not remembered: a rig running at 1.5 comes back from Pause and Resume at 1. To
// keep it, read GetTimeScale before pausing and hand the value to SetTimeScale instead of calling
// Resume.
void Pause(SkeletonRig* skeleton) { skeleton->timeScale = 0; }
void Resume(SkeletonRig* skeleton, int /*unused*/) { skeleton->timeScale = 1; }

RigTrackEntry* GetCurrentEntry(const SkeletonRig* skeleton) { return skeleton->GetCurrent(0); }

std::string_view GetAnimationName(const SkeletonRig* skeleton) {
    const RigTrackEntry* entry = skeleton->GetCurrent(0);
    return entry ? std::string_view(entry->animationName()) : std::string_view{};
}

// Compares names only, so a paused or frozen animation still counts as playing. With track 0 empty
// the current name is empty, and asking for an empty name gives true.
bool IsPlaying(const SkeletonRig* skeleton, std::string_view name) { return GetAnimationName(skeleton) == name; }

RigTrackEntry* SetTrackTime(SkeletonRig* skeleton, int track, float time, TrackFreeze freeze) {
    // A track with nothing on it gives a null entry, which the overload below hands back
    // untouched.
    return SetTrackTime(skeleton->GetCurrent(track), time, freeze);
}

RigTrackEntry* SetTrackTime(RigTrackEntry* entry, float time, TrackFreeze freeze) {
    if (!entry) return entry;
    entry->trackTime = time;
    // This stops the one entry, not the rig. Resume writes the rig's time scale and so does not
    // undo it, and a later call with Keep leaves the entry frozen too.
    if (freeze == TrackFreeze::Freeze) entry->timeScale = 0;
    return entry;
}

RigTrackEntry* FreezeAt(SkeletonRig* skeleton, float seconds) {
    return SetTrackTime(skeleton, 0, seconds, TrackFreeze::Freeze);
}

// Frame 15 becomes 15 * 0.033333335, about 0.5 seconds, and track 0 is held there.
RigTrackEntry* FreezeAtFrame(SkeletonRig* skeleton, int frame) { return FreezeAt(skeleton, FramesToSeconds(frame)); }

float FramesToSeconds(int frames) { return static_cast<float>(frames) * SecondsPerFrame; }

// The exact comparison fits the values SetFlip writes; a rig mirrored at another size, such as
// -0.5, counts as not flipped.
bool IsFlipped(const SkeletonRig* skeleton) { return skeleton->scaleX == -1.0f; }
// Overwrites the whole horizontal scale, so a rig at 0.5 ends up at 1 or -1 and loses its size.
void SetFlip(SkeletonRig* skeleton, Flip flip) { skeleton->scaleX = flip == Flip::Horizontal ? -1.0f : 1.0f; }

engine::MeshRenderer* GetRenderer(const SkeletonRig* skeleton) {
    return skeleton->owner()->GetComponent<engine::MeshRenderer>();
}

void SetVisible(SkeletonRig* skeleton, bool visible) {
    if (auto* renderer = GetRenderer(skeleton)) renderer->SetEnabled(visible);
}

int GetSortingOrder(const SkeletonRig* skeleton) {
    const auto* renderer = GetRenderer(skeleton);
    // A missing renderer also answers 0, so use GetRenderer where it must be told apart from a
    // real order of 0.
    return renderer ? renderer->sortingOrder : 0;
}

void SetSortingOrder(SkeletonRig* skeleton, int order) {
    if (auto* renderer = GetRenderer(skeleton)) renderer->sortingOrder = order;
}

void SetSortingOrder(engine::SceneObject* object, int order) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->sortingOrder = order;
}

void SetSortingOrderInChildren(engine::SceneObject* object, int order) {
    if (!object) return;
    // Every renderer gets the same number, not an offset, so any differences in order between the
    // children are lost.
    for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) renderer->sortingOrder = order;
}

SkeletonRig* GetSkeleton(const engine::SceneObject* object) {
    return object ? object->GetComponent<SkeletonRig>() : nullptr;
}

SkeletonRig* GetSkeletonInChild(const engine::SceneObject* object) {
    // A null child needs no test here, because GetSkeleton answers null for it.
    return object ? GetSkeleton(object->GetChild(0)) : nullptr;
}

engine::UiSkeletonRig* GetSkeletonGraphic(const engine::SceneObject* object) {
    return object ? object->GetComponent<engine::UiSkeletonRig>() : nullptr;
}

void SetColor(SkeletonRig* skeleton, const engine::Color& color) {
    skeleton->tint = {color.r, color.g, color.b, color.a};
}

void SetAlpha(SkeletonRig* skeleton, float alpha) { skeleton->tint = {1, 1, 1, alpha}; }
void SetTintAlpha(SkeletonRig* skeleton, float alpha) { skeleton->tint.a = alpha; }
void SetSkin(SkeletonRig* skeleton, std::string_view skin) { skeleton->SetSkin(skin); }

void SetSkinAndReset(SkeletonRig* skeleton, std::string_view skin) {
    // The skin is set first so that the slots are reset with the new skin already in place.
    skeleton->SetSkin(skin);
    skeleton->SetSlotsToSetupPose();
}

void SetAttachment(SkeletonRig* skeleton, std::string_view slot, std::string_view attachment) {
    skeleton->SetAttachment(slot, attachment);
}

// The handler is moved into the rig's listener, so whatever it captures must stay valid for as
// long as it can be called. Keep the id, as RemoveHandler needs it; the three subscriptions below
// follow the same rule.
int OnStart(SkeletonRig* skeleton, SkeletonRig::EntryHandler handler) {
    return skeleton->AddListener(engine::RigNotice::Start, std::move(handler));
}
int OnEnd(SkeletonRig* skeleton, SkeletonRig::EntryHandler handler) {
    return skeleton->AddListener(engine::RigNotice::End, std::move(handler));
}
int OnComplete(SkeletonRig* skeleton, SkeletonRig::EntryHandler handler) {
    return skeleton->AddListener(engine::RigNotice::Complete, std::move(handler));
}
int OnEvent(SkeletonRig* skeleton, SkeletonRig::EventHandler handler) {
    return skeleton->AddEventListener(std::move(handler));
}
void RemoveHandler(SkeletonRig* skeleton, int id) { skeleton->RemoveListener(id); }

engine::SceneObject* SpawnBoneHierarchy(SkeletonRig* skeleton) {
    // The hierarchy is spawned by a RigUtility, so one is added first. Each call asks for a new
    // component and does not look for one added earlier.
    return AddSkeletonUtility(skeleton)->SpawnHierarchy(engine::RigBoneMode::Follow, engine::RigFollowParts{});
}

engine::RigUtility* AddSkeletonUtility(SkeletonRig* skeleton) {
    return skeleton->owner()->AddComponent<engine::RigUtility>();
}

engine::RigUtilityBone* AddUtilityBone(SkeletonRig* skeleton) {
    auto* bone = skeleton->owner()->AddComponent<engine::RigUtilityBone>();
    bone->skeleton = skeleton->refAs<SkeletonRig>();
    return bone;
}

engine::RigUtilityConstraint* AddUtilityConstraint(SkeletonRig* skeleton) {
    return skeleton->owner()->AddComponent<engine::RigUtilityConstraint>();
}

engine::SceneObject* AddBoxBone(SkeletonRig* skeleton, std::string_view bone, std::string_view slot) {
    engine::SceneObject* box = skeleton->owner()->host().CreateObject("boxBone", skeleton->owner());
    auto* follower = box->AddComponent<engine::RigBoneFollower>();
    follower->skeleton = skeleton->refAs<SkeletonRig>();
    // Both names are copied into strings, so the caller's texts may go away after the call. They
    // are not checked against the rig here.
    follower->boneName = std::string(bone);
    follower->slotName = std::string(slot);
    return box;
}

}  // namespace ZendricCore::SkeletonAnimUtil
