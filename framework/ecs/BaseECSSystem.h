#pragma once
// Base of the systems of an entity-system world. A system refers to its world
// through a weak handle that reads empty once the world's component is
// destroyed; it never owns the world. The world creates, owns and drives its
// systems: it forwards its step hooks to OnUpdate, OnLateUpdate and
// OnFixedUpdate and calls Dispose when it drops one. Init is for the system's
// own set-up. Every hook is empty here.
//
// A system built without a world may keep its own, more specific handle
// instead; `world` then stays empty.

#include "engine/scene/Ref.h"

namespace ZendricCore {

class BaseECSWorld;

class BaseECSSystem {
public:
    virtual ~BaseECSSystem() = default;
    BaseECSSystem(const BaseECSSystem&) = delete;
    BaseECSSystem& operator=(const BaseECSSystem&) = delete;

    virtual void Dispose();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();

    engine::Ref<BaseECSWorld> world;

protected:
    BaseECSSystem() = default;
    // The world must be on its object already (as it is in its own hooks); a
    // world not yet on an object, or null, leaves `world` empty.
    explicit BaseECSSystem(BaseECSWorld* world);

    virtual void Init();
};

}  // namespace ZendricCore
