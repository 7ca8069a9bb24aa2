#pragma once
// A pool of PoolableObject items, each wrapping one copy of a template.
//
// Like EngineObjectPool, except that an item is idle when it is not InUse (the
// scene object's active flag is not consulted) and that the item's own hooks
// take the place of callbacks: Construct after it is made, Get when handed out
// (then its object is activated), Release when taken back (after its object
// was deactivated) and Dispose when it leaves the pool for good: destroyed
// through the pool, cleared, or dropped because other code destroyed its
// object. The counts are read from the items. Main thread only.

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/util/containers/PoolTemplate.h"
#include "framework/util/containers/PoolableObject.h"

namespace ZendricCore {

template <typename T>
class ComponentPool {
    static_assert(std::is_base_of_v<PoolableObject, T> && std::is_default_constructible_v<T>,
                  "items are default-constructible PoolableObject subclasses");

public:
    // Shared: a holder's item stays a valid object after the pool let it go.
    using Item = std::shared_ptr<T>;

    // The template is the component's object.
    ComponentPool(engine::Component* templateComponent, engine::SceneObject* pooledParent,
                  engine::SceneObject* activeParent)
        : ComponentPool(PoolTemplate(templateComponent ? templateComponent->owner() : nullptr), pooledParent,
                        activeParent) {}
    ComponentPool(PoolTemplate source, engine::SceneObject* pooledParent, engine::SceneObject* activeParent)
        : template_(std::move(source)) {
        if (pooledParent) pooledParent_ = pooledParent->ref();
        if (activeParent) activeParent_ = activeParent->ref();
    }

    // An item in use, its object active; null when the pool has no template.
    Item Get() {
        DropDestroyed();
        Item item;
        for (size_t i = items_.size(); i-- > 0;) {
            if (!items_[i]->InUse()) {
                item = items_[i];
                break;
            }
        }
        if (!item) {
            engine::SceneObject* object = template_.Instantiate();
            if (!object) {
                LogUtil::LogErrorFormat("[ComponentPool]Error: Get with no template to copy ({0})", template_.name());
                return nullptr;
            }
            item = std::make_shared<T>();
            item->object_ = object->ref();
            items_.push_back(item);
            item->Construct();
        }
        engine::SceneObject* object = item->object();
        if (!object) return nullptr;  // its hook destroyed it
        if (engine::SceneObject* parent = activeParent_ ? activeParent_.get() : template_.parent()) {
            object->SetParent(parent, false);
        }
        item->Get();
        if (!object->alive()) return nullptr;
        object->SetActive(true);
        return item;
    }

    // Takes back an item of this pool; other items are left untouched.
    void Release(const Item& item) {
        if (!Contains(item)) return;
        engine::SceneObject* object = item->object();
        if (!object) return;  // the next walk drops it
        if (engine::SceneObject* parent = pooledParent_.get()) object->SetParent(parent, false);
        object->SetActive(false);
        item->Release();
    }

    bool Contains(const Item& item) const {
        return item && std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    void ReleaseAll() {
        DropDestroyed();
        const auto snapshot = items_;  // hooks may change the list
        for (size_t i = snapshot.size(); i-- > 0;) {
            if (snapshot[i]->InUse()) Release(snapshot[i]);
        }
    }

    // Destroys every item not in use.
    void DestroyIdle() {
        RemoveWhere([](const T& item) { return !item.InUse(); });
    }

    void Destroy(const Item& item) {
        if (!Contains(item)) return;
        RemoveWhere([&item](const T& candidate) { return &candidate == item.get(); });
    }

    // Destroys every item.
    void Clear() {
        RemoveWhere([](const T&) { return true; });
    }

    // Clears, then drops the template.
    void Dispose() {
        Clear();
        items_.shrink_to_fit();
        template_ = PoolTemplate();
    }

    // Items whose object is alive, in use or idle.
    int CountAll() const {
        return static_cast<int>(
            std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i->object() != nullptr; }));
    }
    int CountInactive() const {
        return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                              [](const Item& i) { return i->object() && !i->InUse(); }));
    }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    // Takes the matching items out of the list, destroys their objects and
    // disposes them, last made first.
    template <typename Test>
    void RemoveWhere(Test test) {
        std::vector<Item> removed;
        for (size_t i = items_.size(); i-- > 0;) {
            if (test(*items_[i])) {
                removed.push_back(std::move(items_[i]));
                items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (const Item& item : removed) {
            if (engine::SceneObject* object = item->object()) object->host().Destroy(object);
            item->Dispose();
        }
    }

    void DropDestroyed() {
        RemoveWhere([](const T& item) { return item.object() == nullptr; });
    }

    std::vector<Item> items_;  // in creation order
    PoolTemplate template_;
    engine::Ref<engine::SceneObject> pooledParent_;
    engine::Ref<engine::SceneObject> activeParent_;
};

}  // namespace ZendricCore
