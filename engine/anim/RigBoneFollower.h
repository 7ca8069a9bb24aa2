#pragma once
// Keeps a scene object on one bone of a skeleton rig, and names the slot whose
// bounding box it stands for (its collider in the game). The object takes the
// bone's local position after every update; an unknown bone or slot is logged
// once when it starts and leaves the object where it is.

#include <string>

#include "engine/anim/SkeletonRig.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RigBoneFollower : public Cloneable<RigBoneFollower> {
public:
    Ref<SkeletonRig> skeleton;
    std::string boneName;
    std::string slotName;

    // Whether the rig is alive and knows both names.
    bool valid() const;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace engine
