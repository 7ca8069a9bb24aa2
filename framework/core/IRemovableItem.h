#pragma once
// An item that can be marked for removal and dropped later by its list, so that
// a list being walked is never changed under the walker.

namespace ZendricCore {

class IRemovableItem {
public:
    virtual ~IRemovableItem() = default;
    virtual bool IsRemoved() const = 0;
    virtual void SetIsRemoved(bool removed) = 0;
};

}  // namespace ZendricCore
