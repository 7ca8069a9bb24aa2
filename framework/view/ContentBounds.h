#pragma once
// The box an object's content fills: the smallest axis-aligned box around the
// bounds of every sprite renderer on the object and below it (inactive objects
// left out), measured with the object put at the world origin, unrotated and
// at scale 1 for the measurement and given back its pose afterwards. With no
// renderer it is a box of no size at the origin.

#include <functional>

#include "engine/input/BoxCollider.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

namespace ContentBounds {

engine::Bounds Measure(engine::SceneObject& root);

// Puts the root at the origin, unrotated and at scale 1, runs `work`, then
// gives the root back its world position, rotation and local scale.
void WithRootReset(engine::SceneObject& root, const std::function<void()>& work);

}  // namespace ContentBounds

}  // namespace ZendricCore
