#pragma once
// Replaces every collider on a root object and below it (inactive objects
// left out) by one box collider on the root around its content
// (ContentBounds). The old colliders go at once, not at the end of the frame.

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class CombineSubCollider : public engine::Cloneable<CombineSubCollider> {
public:
    static void Combine(engine::SceneObject& root);
    // Combine applied to this component's own object.
    void CombineSelf() { Combine(*owner()); }
};

}  // namespace ZendricCore
