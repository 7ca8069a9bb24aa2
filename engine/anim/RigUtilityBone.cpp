/*
 * Finds the bone by name on each call, so a bone defined again under that name is picked up.
 */
#include "engine/anim/RigUtilityBone.h"

#include "engine/scene/Math.h"

namespace engine {

void RigUtilityBone::FollowNow() {
    if (mode != RigBoneMode::Follow) return;
    const SkeletonRig* rig = skeleton.get();
    const RigBone* bone = rig ? rig->FindBone(boneName) : nullptr;
    if (!bone) return;
    if (parts.position) owner()->SetLocalPosition({bone->x, bone->y, 0});
    if (parts.rotation) owner()->SetLocalRotation(Quat::FromEuler({0, 0, bone->rotation}));
    // Rig bones are flat, so z keeps a scale of 1.
    if (parts.scale) owner()->SetLocalScale({bone->scaleX, bone->scaleY, 1});
}

}  // namespace engine
