#pragma once
// A scene-object component bound to one entity; usable as it is. It refers to
// its entity (null until set) and never owns it: the entity's owner keeps it
// alive while the component refers to it. Dispose is empty here.

#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseEntity.h"

namespace ZendricCore {

class BaseMonoComponent : public engine::Component {
public:
    virtual void Dispose();

    BaseEntity* baseEntity = nullptr;
};

}  // namespace ZendricCore
