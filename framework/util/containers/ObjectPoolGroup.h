#pragma once
// One EngineObjectPool per template path, each made the first time its path
// is asked for, with the group's loader, parents and callbacks. Changing those
// later does not reach pools made already. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/containers/EngineObjectPool.h"

namespace ZendricCore {

class ObjectPoolGroup {
public:
    void SetRoots(engine::SceneObject* pooledParent, engine::SceneObject* activeParent);
    // The loader is kept and called when a pool is made; what it refers to must outlive the group.
    void SetLoader(EngineObjectPool::TemplateLoader loader) { loader_ = std::move(loader); }
    void SetCallbacks(EngineObjectPool::Callback onCreate, EngineObjectPool::Callback onGet,
                      EngineObjectPool::Callback onRelease);

    // An object in use from the pool of the path; null when its template cannot be loaded.
    engine::SceneObject* Get(std::string_view path);
    // The pool of the path releases the object; nothing when the path has no pool.
    void Release(std::string_view path, engine::SceneObject* object);
    // The first pool, in the order they were made, that holds the object releases it.
    void Release(engine::SceneObject* object);

    int CountAll() const;
    // Clears every pool, then forgets them.
    void Clear();

    // The pool of a path, or null before the first Get of it.
    EngineObjectPool* Find(std::string_view path) const;
    size_t poolCount() const { return pools_.size(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<EngineObjectPool>>> pools_;  // in the order they were made
    EngineObjectPool::TemplateLoader loader_;
    engine::Ref<engine::SceneObject> pooledParent_;
    engine::Ref<engine::SceneObject> activeParent_;
    EngineObjectPool::Callback onCreate_, onGet_, onRelease_;
};

}  // namespace ZendricCore
