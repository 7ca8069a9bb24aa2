/*
 * Searches from its own object upwards and keeps the nearest RigUtility in a Ref.
 */
#include "engine/anim/RigUtilityConstraint.h"

namespace engine {

void RigUtilityConstraint::Awake() {
    for (SceneObject* o = owner(); o; o = o->parent()) {
        if (auto* found = o->GetComponent<RigUtility>()) {
            utility = found->refAs<RigUtility>();
            return;
        }
    }
}

}  // namespace engine
