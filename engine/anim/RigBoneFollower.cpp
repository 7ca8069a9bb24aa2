/*
 * Looks the bone up by name on every late update and copies its x and y to the object, with z set
 * to 0.
 */
#include "engine/anim/RigBoneFollower.h"

#include "engine/log/Log.h"

namespace engine {

bool RigBoneFollower::valid() const {
    const SkeletonRig* rig = skeleton.get();
    // An empty slot name means no slot is asked for. LateUpdate checks only the bone, so an
    // unknown slot does not stop the following.
    return rig && rig->FindBone(boneName) && (slotName.empty() || rig->HasSlot(slotName));
}

void RigBoneFollower::Start() {
    if (!valid()) EngineLog::Warning("[RigBoneFollower] no bone \"" + boneName + "\" or slot \"" + slotName + "\"");
}

void RigBoneFollower::LateUpdate() {
    const SkeletonRig* rig = skeleton.get();
    const RigBone* bone = rig ? rig->FindBone(boneName) : nullptr;
    if (bone) owner()->SetLocalPosition({bone->x, bone->y, 0});
}

}  // namespace engine
