#include "framework/ecs/BaseComponent.h"

namespace ZendricCore {

void BaseComponent::Dispose() {}

}  // namespace ZendricCore
