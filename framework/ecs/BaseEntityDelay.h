#pragma once
// Base of entities that carry the removal mark, so that they can sit in a
// SafeList and be dropped by it later. Otherwise as BaseEntity: id and type 0
// until set, Init and Dispose empty and called by the entity's owner.

#include <cstdint>

#include "framework/tasks/DelayActionQueue.h"

namespace ZendricCore {

class BaseEntityDelay : public BaseDelayObject {
public:
    virtual void Init();
    virtual void Dispose();

    uint32_t id = 0;
    int32_t type = 0;

protected:
    BaseEntityDelay() = default;
};

}  // namespace ZendricCore
