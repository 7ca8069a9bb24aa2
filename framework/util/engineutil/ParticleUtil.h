#pragma once
// Restart or stop every particle system of an object: the object's own and
// those of its active children, in the order the engine lists them, each on
// its own (the children are in the list themselves). A null object is
// skipped. Main thread only.

#include "engine/scene/SceneObject.h"

namespace ZendricCore::ParticleUtil {

// Each system's time to 0, then played.
void Restart(engine::SceneObject* object);
// Each system's particles cleared, then stopped.
void Clear(engine::SceneObject* object);

}  // namespace ZendricCore::ParticleUtil
