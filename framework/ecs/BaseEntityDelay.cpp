#include "framework/ecs/BaseEntityDelay.h"

namespace ZendricCore {

void BaseEntityDelay::Init() {}
void BaseEntityDelay::Dispose() {}

}  // namespace ZendricCore
