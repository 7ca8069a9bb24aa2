#include "framework/ecs/BaseECSWorld.h"

namespace ZendricCore {

void BaseECSWorld::OnWorldCreate() {}
void BaseECSWorld::OnWorldStart() {}
void BaseECSWorld::OnWorldDestroy() {}
void BaseECSWorld::OnWorldFrame() {}
void BaseECSWorld::OnWorldLateFrame() {}
void BaseECSWorld::OnWorldFixedStep() {}

void BaseECSWorld::Awake() { OnWorldCreate(); }
void BaseECSWorld::Start() { OnWorldStart(); }
void BaseECSWorld::OnDestroy() { OnWorldDestroy(); }
void BaseECSWorld::Update() { OnWorldFrame(); }
void BaseECSWorld::LateUpdate() { OnWorldLateFrame(); }
void BaseECSWorld::FixedUpdate() { OnWorldFixedStep(); }

}  // namespace ZendricCore
