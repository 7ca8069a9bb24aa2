#pragma once
// Base of plain-object components that carry the removal mark, for a SafeList
// that drops them later. The component refers to its entity (null until set)
// and never owns it; whoever removes it calls Dispose, which is empty here.

#include "framework/ecs/BaseEntityDelay.h"
#include "framework/tasks/DelayActionQueue.h"

namespace ZendricCore {

class BaseComponentDelay : public BaseDelayObject {
public:
    virtual void Dispose();

    BaseEntityDelay* baseEntity = nullptr;

protected:
    BaseComponentDelay() = default;
};

}  // namespace ZendricCore
