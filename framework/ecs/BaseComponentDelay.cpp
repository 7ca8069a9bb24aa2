#include "framework/ecs/BaseComponentDelay.h"

namespace ZendricCore {

void BaseComponentDelay::Dispose() {}

}  // namespace ZendricCore
