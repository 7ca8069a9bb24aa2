/*
 * Offers short calls for playing, querying and listening to an armature, mostly by filling in play
 * counts or fade settings and handing on to the rig. Overloads that take a scene object find the
 * rig through GetArmature and skip the work when there is none, while those that take a rig need a
 * non-null one. No state is kept here: time scale, flags and handlers belong to the rig, and the
 * caller must hold on to handler ids.
 */
#include "framework/util/engineutil/ArmatureAnimUtil.h"

#include <utility>

namespace ZendricCore::ArmatureAnimUtil {

using engine::ArmatureRig;

// The rig overload dereferences its argument, so it is called only once the look-up has found a
// rig.
void PlayIdle(engine::SceneObject* object) {
    if (auto* armature = GetArmature(object)) PlayIdle(armature);
}

void PlayIdle(ArmatureRig* armature) { PlayLoop(armature, IdleAnimation); }
void PlayLoop(ArmatureRig* armature, std::string_view name) { armature->Play(name, PlayForever); }
// A playTimes of 0 means looping, so a computed count that drops to 0 plays without end rather
// than not at all.
void PlayAnimation(ArmatureRig* armature, std::string_view name, int playTimes) { armature->Play(name, playTimes); }
void PlayAnimation(ArmatureRig* armature, std::string_view name) { armature->Play(name, PlayOnce); }

// The 0 is the layer and the empty braces are the group; SameLayerAndGroup limits the fade-out of
// other animations to that layer and group.
void FadeIn(ArmatureRig* armature, std::string_view name, int playTimes) {
    armature->FadeIn(name, FadeInTime, playTimes, 0, {}, engine::FadeOutMode::SameLayerAndGroup);
}

void FadeIn(ArmatureRig* armature, std::string_view name) { FadeIn(armature, name, PlayOnce); }
void FadeInLoop(ArmatureRig* armature, std::string_view name) { FadeIn(armature, name, PlayForever); }
void StopAll(ArmatureRig* armature) { armature->StopAll(); }
void PlayCurrent(ArmatureRig* armature, int playTimes) { armature->Play({}, playTimes); }

engine::ArmatureState* GetState(ArmatureRig* armature, std::string_view name) { return armature->GetState(name); }

bool IsPlaying(ArmatureRig* armature, std::string_view name) {
    const auto* state = GetState(armature, name);
    return state && state->isPlaying;
}

// False also when there is no state, so a false result does not prove that the animation is still
// running.
bool IsCompleted(ArmatureRig* armature, std::string_view name) {
    const auto* state = GetState(armature, name);
    return state && state->isCompleted;
}

void DisposeArmature(ArmatureRig* armature) { armature->Dispose(); }

void DisposeArmature(engine::SceneObject* object) {
    if (auto* armature = GetArmature(object)) armature->Dispose();
}

float GetTimeScale(const ArmatureRig* armature) { return armature->timeScale; }
void SetTimeScale(ArmatureRig* armature, float scale) { armature->timeScale = scale; }
bool IsFlipX(const ArmatureRig* armature) { return armature->flipX; }
void SetFlipX(ArmatureRig* armature, bool flip) { armature->flipX = flip; }
int GetSortingOrder(const ArmatureRig* armature) { return armature->sortingOrder; }
void SetSortingOrder(ArmatureRig* armature, int order) { armature->sortingOrder = order; }

void SetSortingOrder(engine::SceneObject* object, int order) {
    if (auto* armature = GetArmature(object)) armature->sortingOrder = order;
}

// Accepts null, so the result of another look-up can be passed straight in, as GetArmatureInChild
// does with a child.
ArmatureRig* GetArmature(const engine::SceneObject* object) {
    return object ? object->GetComponent<ArmatureRig>() : nullptr;
}

// Only the child at index 0 is looked at; an armature on a later sibling is not found.
ArmatureRig* GetArmatureInChild(const engine::SceneObject* object) {
    return object ? GetArmature(object->GetChild(0)) : nullptr;
}

// The factor is one thirtieth of a second, so 45 frames give about 1.5.
float FramesToSeconds(int frames) { return static_cast<float>(frames) * 0.033333335f; }

// Each On function adds its handler under one event constant, and the matching Remove function
// passes the same constant with the id. An id from OnComplete therefore goes to RemoveComplete,
// not to RemoveLoopComplete.
int OnStart(ArmatureRig* armature, ArmatureRig::Handler handler) {
    return armature->AddEventListener(engine::kArmatureStart, std::move(handler));
}
int OnLoopComplete(ArmatureRig* armature, ArmatureRig::Handler handler) {
    return armature->AddEventListener(engine::kArmatureLoopComplete, std::move(handler));
}
int OnComplete(ArmatureRig* armature, ArmatureRig::Handler handler) {
    return armature->AddEventListener(engine::kArmatureComplete, std::move(handler));
}
int OnFrameEvent(ArmatureRig* armature, ArmatureRig::Handler handler) {
    return armature->AddEventListener(engine::kArmatureFrameEvent, std::move(handler));
}
int OnSoundEvent(ArmatureRig* armature, ArmatureRig::Handler handler) {
    return armature->AddEventListener(engine::kArmatureSoundEvent, std::move(handler));
}
void RemoveStart(ArmatureRig* armature, int id) { armature->RemoveEventListener(engine::kArmatureStart, id); }
void RemoveLoopComplete(ArmatureRig* armature, int id) {
    armature->RemoveEventListener(engine::kArmatureLoopComplete, id);
}
void RemoveComplete(ArmatureRig* armature, int id) { armature->RemoveEventListener(engine::kArmatureComplete, id); }
void RemoveFrameEvent(ArmatureRig* armature, int id) { armature->RemoveEventListener(engine::kArmatureFrameEvent, id); }
void RemoveSoundEvent(ArmatureRig* armature, int id) { armature->RemoveEventListener(engine::kArmatureSoundEvent, id); }

engine::ArmatureSlot* GetSlot(ArmatureRig* armature, std::string_view slot) { return armature->GetSlot(slot); }

engine::SceneObject* GetSlotDisplayObject(ArmatureRig* armature, std::string_view slot) {
    const engine::ArmatureSlot* s = armature->GetSlot(slot);
    return s ? s->displayObject.get() : nullptr;
}

const engine::ArmatureBone* GetBone(const ArmatureRig* armature, std::string_view bone) {
    return armature->GetBone(bone);
}

void ReplaceSlotDisplay(ArmatureRig* armature, std::string_view slot, std::string_view displayName, int displayIndex) {
    // The slot is looked up first, so an unknown slot name does nothing and never reaches the
    // rig's replace call.
    if (armature->GetSlot(slot)) armature->ReplaceSlotDisplay(slot, displayName, displayIndex);
}

}  // namespace ZendricCore::ArmatureAnimUtil
