#pragma once
// Base of plain-object components bound to one entity. The component refers to
// its entity (null until the owner sets it) and never owns it; whoever removes
// the component calls Dispose, which is empty here.

#include "framework/ecs/BaseEntity.h"

namespace ZendricCore {

class BaseComponent {
public:
    virtual ~BaseComponent() = default;

    virtual void Dispose();

    BaseEntity* baseEntity = nullptr;

protected:
    BaseComponent() = default;
};

}  // namespace ZendricCore
