/*
 * Builds the object tree by recursion over the rig's flat bone list, in which a bone names its
 * parent. Each object gets a RigUtilityBone that later keeps it on its bone by itself.
 */
#include "engine/anim/RigUtility.h"

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

SceneObject* RigUtility::SpawnHierarchy(RigBoneMode mode, RigFollowParts parts) {
    SkeletonRig* rig = owner()->GetComponent<SkeletonRig>();
    if (!rig || rig->bones().empty()) {
        EngineLog::Warning("[RigUtility] no skeleton bones to spawn on " + owner()->name());
        return nullptr;
    }
    const Ref<SkeletonRig> skeleton = rig->refAs<SkeletonRig>();
    // A std::function is used because the lambda has to call itself by name.
    std::function<SceneObject*(const RigBone&, SceneObject*)> spawn = [&](const RigBone& bone, SceneObject* parent) {
        SceneObject* object = owner()->host().CreateObject(bone.name, parent);
        auto* tie = object->AddComponent<RigUtilityBone>();
        tie->skeleton = skeleton;
        tie->boneName = bone.name;
        tie->mode = mode;
        tie->parts = parts;
        // Reads the fields set above, so it comes after them; it gives the object its pose before
        // the first late update.
        tie->FollowNow();
        for (const RigBone& child : rig->bones()) {
            if (child.parent == bone.name) spawn(child, object);
        }
        return object;
    };
    for (const RigBone& bone : rig->bones()) {
        // The first bone without a parent is the root, and only bones that lead back to it by
        // parent name are spawned.
        if (bone.parent.empty()) return spawn(bone, owner());
    }
    EngineLog::Warning("[RigUtility] the skeleton of " + owner()->name() + " has no root bone");
    return nullptr;
}

}  // namespace engine
