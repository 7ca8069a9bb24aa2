#pragma once
// Base of the items of a ComponentPool: a wrapper of one pooled scene object
// with hooks for its life in the pool.
//
// The pool calls Construct once after making the item, Get when it hands the
// item out, Release when it takes it back and Dispose when the item leaves the
// pool for good. Subclasses override the On... hooks; overriding the four
// calls themselves replaces the base steps (InUse and the hook call).

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

template <typename T>
class ComponentPool;

class PoolableObject {
public:
    virtual ~PoolableObject() = default;

    // The wrapped scene object; null once it was destroyed.
    engine::SceneObject* object() const { return object_.get(); }
    bool InUse() const { return inUse_; }

    virtual void Construct() { OnPreInit(); }
    virtual void Dispose() { OnDispose(); }
    virtual void Get() {
        inUse_ = true;
        OnGet();
    }
    virtual void Release() {
        inUse_ = false;
        OnRelease();
    }

protected:
    virtual void OnPreInit() {}
    virtual void OnDispose() {}
    virtual void OnGet() {}
    virtual void OnRelease() {}

private:
    template <typename T>
    friend class ComponentPool;

    engine::Ref<engine::SceneObject> object_;
    bool inUse_ = false;
};

}  // namespace ZendricCore
