#pragma once
// Ties a scene object to one bone of the skeleton rig it was spawned for:
// in Follow mode the object takes the bone's local pose (the parts asked
// for: position, rotation, scale) after every update; in Override mode the
// object is left to drive itself. A bone name the rig does not know, or a
// rig that is gone, leaves the object where it is.

#include <string>

#include "engine/anim/SkeletonRig.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class RigBoneMode { Follow, Override };

struct RigFollowParts {
    bool position = true;
    bool rotation = true;
    bool scale = true;
};

class RigUtilityBone : public Cloneable<RigUtilityBone> {
public:
    Ref<SkeletonRig> skeleton;
    std::string boneName;
    RigBoneMode mode = RigBoneMode::Follow;
    RigFollowParts parts;

    // Copies the bone's pose now (Follow mode only).
    void FollowNow();
    void LateUpdate() override { FollowNow(); }
};

}  // namespace engine
