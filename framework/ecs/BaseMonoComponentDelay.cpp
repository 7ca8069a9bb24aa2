#include "framework/ecs/BaseMonoComponentDelay.h"

namespace ZendricCore {

void BaseMonoComponentDelay::Dispose() {}

}  // namespace ZendricCore
