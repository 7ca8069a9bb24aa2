#include "framework/ecs/BaseEntity.h"

namespace ZendricCore {

void BaseEntity::Init() {}
void BaseEntity::Dispose() {}

}  // namespace ZendricCore
