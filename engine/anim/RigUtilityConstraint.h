#pragma once
// A constraint placed beside the bone tools: it finds the RigUtility of its
// object (or of a parent) when it starts, and applies nothing while there is
// none. Game code only adds it; the rig does not solve constraints.

#include "engine/anim/RigUtility.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RigUtilityConstraint : public Cloneable<RigUtilityConstraint> {
public:
    Ref<RigUtility> utility;
    void Awake() override;
};

}  // namespace engine
