#pragma once
// One-line access to skeletal animations (engine::SkeletonRig and its UI
// form). Everything works on track 0 unless a track is named; one-shot plays
// do not loop, idle plays loop "Idle". Frames count 30 a second.
//
// The look-ups on a scene object do nothing (or answer null) when the object
// has no skeleton; the other operations expect a valid skeleton, as the rig's
// own calls do (an unknown animation name is logged by the rig and answers a
// null entry). Main thread only.

#include <string_view>
#include <vector>

#include "engine/anim/RigBoneFollower.h"
#include "engine/anim/RigUtility.h"
#include "engine/anim/RigUtilityBone.h"
#include "engine/anim/RigUtilityConstraint.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/media/Render.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore::SkeletonAnimUtil {

inline constexpr std::string_view IdleAnimation = "Idle";
inline constexpr float SecondsPerFrame = 0.033333335f;

void PlayIdle(engine::SceneObject* object);
engine::RigTrackEntry* PlayIdle(engine::SkeletonRig* skeleton);
engine::RigTrackEntry* PlayAnimation(engine::SkeletonRig* skeleton, std::string_view name);
engine::RigTrackEntry* PlayLoop(engine::SkeletonRig* skeleton, std::string_view name);
engine::RigTrackEntry* QueueAnimation(engine::SkeletonRig* skeleton, std::string_view name);
engine::RigTrackEntry* QueueLoop(engine::SkeletonRig* skeleton, std::string_view name);
// Clears track 0, then plays the animation once from track time 0.
engine::RigTrackEntry* Replay(engine::SkeletonRig* skeleton, std::string_view name);
void ClearTrack(engine::SkeletonRig* skeleton);
void ClearTracks(engine::SkeletonRig* skeleton);
void SetToSetupPose(engine::SkeletonRig* skeleton);
// Setup pose, then every track cleared.
void ResetPose(engine::SkeletonRig* skeleton);

float GetTimeScale(const engine::SkeletonRig* skeleton);
void SetTimeScale(engine::SkeletonRig* skeleton, float scale);
void Pause(engine::SkeletonRig* skeleton);
// Time scale 1; the number is accepted and changes nothing.
void Resume(engine::SkeletonRig* skeleton, int unused);

engine::RigTrackEntry* GetCurrentEntry(const engine::SkeletonRig* skeleton);
// The animation shown on track 0; empty when none plays.
std::string_view GetAnimationName(const engine::SkeletonRig* skeleton);
bool IsPlaying(const engine::SkeletonRig* skeleton, std::string_view name);

enum class TrackFreeze { Keep, Freeze };
// The track's current entry moved to `time`, its own time scale set to 0 when
// frozen; null (and nothing changed) when the track plays nothing.
engine::RigTrackEntry* SetTrackTime(engine::SkeletonRig* skeleton, int track, float time, TrackFreeze freeze);
engine::RigTrackEntry* SetTrackTime(engine::RigTrackEntry* entry, float time, TrackFreeze freeze);
engine::RigTrackEntry* FreezeAt(engine::SkeletonRig* skeleton, float seconds);
engine::RigTrackEntry* FreezeAtFrame(engine::SkeletonRig* skeleton, int frame);
float FramesToSeconds(int frames);

// Flipped means a horizontal scale of exactly -1.
bool IsFlipped(const engine::SkeletonRig* skeleton);
enum class Flip { None, Horizontal };
void SetFlip(engine::SkeletonRig* skeleton, Flip flip);

// The renderer on the skeleton's object (null when it has none).
engine::MeshRenderer* GetRenderer(const engine::SkeletonRig* skeleton);
void SetVisible(engine::SkeletonRig* skeleton, bool visible);
int GetSortingOrder(const engine::SkeletonRig* skeleton);
void SetSortingOrder(engine::SkeletonRig* skeleton, int order);
void SetSortingOrder(engine::SceneObject* object, int order);
// Every renderer on the object and its active children.
void SetSortingOrderInChildren(engine::SceneObject* object, int order);

engine::SkeletonRig* GetSkeleton(const engine::SceneObject* object);
// The skeleton on the object's first child.
engine::SkeletonRig* GetSkeletonInChild(const engine::SceneObject* object);
engine::UiSkeletonRig* GetSkeletonGraphic(const engine::SceneObject* object);

void SetColor(engine::SkeletonRig* skeleton, const engine::Color& color);
// White at that alpha.
void SetAlpha(engine::SkeletonRig* skeleton, float alpha);
// The tint's colour kept, only its alpha changed.
void SetTintAlpha(engine::SkeletonRig* skeleton, float alpha);
void SetSkin(engine::SkeletonRig* skeleton, std::string_view skin);
// The skin, then every slot in its setup state.
void SetSkinAndReset(engine::SkeletonRig* skeleton, std::string_view skin);
void SetAttachment(engine::SkeletonRig* skeleton, std::string_view slot, std::string_view attachment);

// Subscriptions; the id given back removes the handler.
int OnStart(engine::SkeletonRig* skeleton, engine::SkeletonRig::EntryHandler handler);
int OnEnd(engine::SkeletonRig* skeleton, engine::SkeletonRig::EntryHandler handler);
int OnComplete(engine::SkeletonRig* skeleton, engine::SkeletonRig::EntryHandler handler);
int OnEvent(engine::SkeletonRig* skeleton, engine::SkeletonRig::EventHandler handler);
void RemoveHandler(engine::SkeletonRig* skeleton, int id);

// Bone tools on the skeleton's object; the hierarchy follows position,
// rotation and scale. Returns the root bone's object.
engine::SceneObject* SpawnBoneHierarchy(engine::SkeletonRig* skeleton);
engine::RigUtility* AddSkeletonUtility(engine::SkeletonRig* skeleton);
engine::RigUtilityBone* AddUtilityBone(engine::SkeletonRig* skeleton);
engine::RigUtilityConstraint* AddUtilityConstraint(engine::SkeletonRig* skeleton);
// A child "boxBone" of the skeleton's object that follows the bone and stands
// for the slot's bounding box.
engine::SceneObject* AddBoxBone(engine::SkeletonRig* skeleton, std::string_view bone, std::string_view slot);

}  // namespace ZendricCore::SkeletonAnimUtil
