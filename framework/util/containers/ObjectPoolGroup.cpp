/*
 * Finds the pool for a path by a linear search over the list. Only Get adds pools; the other calls
 * work on those present. Each pool is held by its own pointer, so a result of Find survives growth
 * of the list, but not Clear.
 */
#include "framework/util/containers/ObjectPoolGroup.h"

namespace ZendricCore {

void ObjectPoolGroup::SetRoots(engine::SceneObject* pooledParent, engine::SceneObject* activeParent) {
    pooledParent_ = pooledParent ? pooledParent->ref() : engine::Ref<engine::SceneObject>();
    activeParent_ = activeParent ? activeParent->ref() : engine::Ref<engine::SceneObject>();
}

void ObjectPoolGroup::SetCallbacks(EngineObjectPool::Callback onCreate, EngineObjectPool::Callback onGet,
                                   EngineObjectPool::Callback onRelease) {
    onCreate_ = std::move(onCreate);
    onGet_ = std::move(onGet);
    onRelease_ = std::move(onRelease);
}

EngineObjectPool* ObjectPoolGroup::Find(std::string_view path) const {
    for (const auto& [name, pool] : pools_) {
        if (name == path) return pool.get();
    }
    return nullptr;
}

engine::SceneObject* ObjectPoolGroup::Get(std::string_view path) {
    EngineObjectPool* pool = Find(path);
    if (!pool) {
        auto made = std::make_unique<EngineObjectPool>();
        made->Init(loader_, path, pooledParent_.get(), activeParent_.get());
        made->SetCallbacks(onCreate_, onGet_, onRelease_);
        pool = made.get();
        // Stored before its first Get, so a callback asking for the same path finds this pool. It
        // is stored even when loading failed, so the path is not loaded again until Clear.
        pools_.emplace_back(std::string(path), std::move(made));
    }
    return pool->Get();
}

void ObjectPoolGroup::Release(std::string_view path, engine::SceneObject* object) {
    if (EngineObjectPool* pool = Find(path)) pool->Release(object);
}

void ObjectPoolGroup::Release(engine::SceneObject* object) {
    for (const auto& entry : pools_) {
        if (entry.second->Contains(object)) {
            entry.second->Release(object);
            // Leaving at once also matters because a callback may have added a pool and
            // invalidated the loop's iterators.
            return;
        }
    }
}

int ObjectPoolGroup::CountAll() const {
    int total = 0;
    for (const auto& entry : pools_) total += entry.second->CountAll();
    return total;
}

void ObjectPoolGroup::Clear() {
    // Dropping a pool frees only its weak references, so the objects must be destroyed first.
    for (auto& entry : pools_) entry.second->Clear();
    pools_.clear();
}

}  // namespace ZendricCore
