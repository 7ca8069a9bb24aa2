#include "framework/ecs/BaseECSSystem.h"

#include "framework/ecs/BaseECSWorld.h"

namespace ZendricCore {

BaseECSSystem::BaseECSSystem(BaseECSWorld* world) {
    if (world) this->world = world->refAs<BaseECSWorld>();
}

void BaseECSSystem::Init() {}
void BaseECSSystem::Dispose() {}
void BaseECSSystem::OnUpdate() {}
void BaseECSSystem::OnLateUpdate() {}
void BaseECSSystem::OnFixedUpdate() {}

}  // namespace ZendricCore
