#include "framework/ecs/BaseMonoComponent.h"

namespace ZendricCore {

void BaseMonoComponent::Dispose() {}

}  // namespace ZendricCore
