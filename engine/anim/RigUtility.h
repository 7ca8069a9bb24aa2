#pragma once
// Bone tools for the skeleton rig on the same object: spawns a hierarchy of
// scene objects, one per bone and nested as the bones are, each tied to its
// bone by a RigUtilityBone. Without a rig, or a rig without bones, nothing is
// spawned (logged).

#include "engine/anim/RigUtilityBone.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RigUtility : public Cloneable<RigUtility> {
public:
    // The object of the root bone (under this object), or null.
    SceneObject* SpawnHierarchy(RigBoneMode mode, RigFollowParts parts);
};

}  // namespace engine
