#pragma once
// A scene-object component bound to an entity that carries the removal mark;
// usable as it is. It refers to its entity (null until set) and never owns it.
// Dispose is empty here.

#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseEntityDelay.h"

namespace ZendricCore {

class BaseMonoComponentDelay : public engine::Component {
public:
    virtual void Dispose();

    BaseEntityDelay* baseEntity = nullptr;
};

}  // namespace ZendricCore
