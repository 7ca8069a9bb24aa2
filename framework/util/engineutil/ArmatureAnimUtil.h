#pragma once
// One-line access to armature animations (engine::ArmatureRig): idle loops of
// "Idle", plays a number of times (1: once, 0: without end), fade-ins over
// 0.1 s on layer 0 without a group, slots, bones and notifications. Frames
// count 30 a second.
//
// The look-ups on a scene object do nothing when it has no armature;
// IsPlaying and IsCompleted are false for an animation without a state; the
// other operations expect a valid armature. Main thread only.

#include <string_view>

#include "engine/anim/ArmatureRig.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore::ArmatureAnimUtil {

inline constexpr std::string_view IdleAnimation = "Idle";
inline constexpr float FadeInTime = 0.1f;
inline constexpr int PlayOnce = 1;
inline constexpr int PlayForever = 0;

void PlayIdle(engine::SceneObject* object);
void PlayIdle(engine::ArmatureRig* armature);
void PlayLoop(engine::ArmatureRig* armature, std::string_view name);
void PlayAnimation(engine::ArmatureRig* armature, std::string_view name, int playTimes);
void PlayAnimation(engine::ArmatureRig* armature, std::string_view name);
void FadeIn(engine::ArmatureRig* armature, std::string_view name, int playTimes);
void FadeIn(engine::ArmatureRig* armature, std::string_view name);
void FadeInLoop(engine::ArmatureRig* armature, std::string_view name);
void StopAll(engine::ArmatureRig* armature);
// Plays on without naming an animation: the last one again.
void PlayCurrent(engine::ArmatureRig* armature, int playTimes);
engine::ArmatureState* GetState(engine::ArmatureRig* armature, std::string_view name);
bool IsPlaying(engine::ArmatureRig* armature, std::string_view name);
bool IsCompleted(engine::ArmatureRig* armature, std::string_view name);
// The armature with its display proxy.
void DisposeArmature(engine::ArmatureRig* armature);
void DisposeArmature(engine::SceneObject* object);

float GetTimeScale(const engine::ArmatureRig* armature);
void SetTimeScale(engine::ArmatureRig* armature, float scale);
bool IsFlipX(const engine::ArmatureRig* armature);
void SetFlipX(engine::ArmatureRig* armature, bool flip);
int GetSortingOrder(const engine::ArmatureRig* armature);
void SetSortingOrder(engine::ArmatureRig* armature, int order);
void SetSortingOrder(engine::SceneObject* object, int order);

engine::ArmatureRig* GetArmature(const engine::SceneObject* object);
engine::ArmatureRig* GetArmatureInChild(const engine::SceneObject* object);
float FramesToSeconds(int frames);

// Subscriptions to the notices of that name; the id removes the handler.
int OnStart(engine::ArmatureRig* armature, engine::ArmatureRig::Handler handler);
int OnLoopComplete(engine::ArmatureRig* armature, engine::ArmatureRig::Handler handler);
int OnComplete(engine::ArmatureRig* armature, engine::ArmatureRig::Handler handler);
int OnFrameEvent(engine::ArmatureRig* armature, engine::ArmatureRig::Handler handler);
int OnSoundEvent(engine::ArmatureRig* armature, engine::ArmatureRig::Handler handler);
void RemoveStart(engine::ArmatureRig* armature, int id);
void RemoveLoopComplete(engine::ArmatureRig* armature, int id);
void RemoveComplete(engine::ArmatureRig* armature, int id);
void RemoveFrameEvent(engine::ArmatureRig* armature, int id);
void RemoveSoundEvent(engine::ArmatureRig* armature, int id);

engine::ArmatureSlot* GetSlot(engine::ArmatureRig* armature, std::string_view slot);
// The slot's display when it is a scene object; null otherwise or without the slot.
engine::SceneObject* GetSlotDisplayObject(engine::ArmatureRig* armature, std::string_view slot);
const engine::ArmatureBone* GetBone(const engine::ArmatureRig* armature, std::string_view bone);
// When the slot exists: its display replaced by the named one of the
// armature's own data at `displayIndex` (-1: the slot's current index).
void ReplaceSlotDisplay(engine::ArmatureRig* armature, std::string_view slot, std::string_view displayName,
                        int displayIndex = -1);

}  // namespace ZendricCore::ArmatureAnimUtil
