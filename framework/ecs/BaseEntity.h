#pragma once
// Base of plain-object entities: a numeric id and type, both 0 until the
// derived entity or its creator sets them. Whoever creates an entity owns it and
// calls Init; whoever drops it calls Dispose. Both are empty here.

#include <cstdint>

namespace ZendricCore {

class BaseEntity {
public:
    virtual ~BaseEntity() = default;

    virtual void Init();
    virtual void Dispose();

    uint32_t id = 0;
    int32_t type = 0;

protected:
    BaseEntity() = default;
};

}  // namespace ZendricCore
