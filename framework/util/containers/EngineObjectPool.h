#pragma once
// A pool of scene objects copied from one template, so that short-lived
// objects (effects) are deactivated and reused instead of destroyed and made
// again.
//
// A pooled object is idle exactly when it is inactive: Get hands out the most
// recently made idle object (or a new copy), placed under the parent for
// objects in use and activated; Release places it under the parent for idle
// objects and deactivates it. The pool holds its objects weakly: an object
// that other code destroyed is dropped by the next walk over the list, and one
// that other code deactivated counts as idle and is handed out again. The
// counts are read from the objects themselves, so they stay right whatever
// other code did to them. Re-parenting keeps each object's local placement.
// Main thread only.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/containers/PoolTemplate.h"

namespace ZendricCore {

class EngineObjectPool {
public:
    using Callback = std::function<void(engine::SceneObject*)>;
    // Loads the object template at a resource path; null when it cannot be loaded.
    using TemplateLoader = std::function<std::shared_ptr<const engine::ObjectTemplate>(std::string_view path)>;

    // Loads the template through the loader, synchronously. A path that cannot
    // be loaded leaves the pool without a template (logged): Get then gives null.
    void Init(const TemplateLoader& loader, std::string_view path, engine::SceneObject* pooledParent,
              engine::SceneObject* activeParent);
    // The same through an asset loader offering SyncLoadPrefab(path).
    template <typename Loader>
        requires requires(Loader& l, std::string_view p) {
            { l.SyncLoadPrefab(p) } -> std::convertible_to<std::shared_ptr<const engine::ObjectTemplate>>;
        }
    void Init(Loader& loader, std::string_view path, engine::SceneObject* pooledParent,
              engine::SceneObject* activeParent) {
        Init(TemplateLoader([&loader](std::string_view p) { return loader.SyncLoadPrefab(p); }), path,
             pooledParent, activeParent);
    }
    // With a template at hand: a scene object or a parsed template.
    void Init(PoolTemplate source, engine::SceneObject* pooledParent, engine::SceneObject* activeParent);

    void SetCallbacks(Callback onCreate, Callback onGet, Callback onRelease);

    // An object in use: onGet has run and it is active. Null when the pool has no template.
    engine::SceneObject* Get();
    // Makes an object of this pool idle and runs onRelease; other objects are left untouched.
    void Release(engine::SceneObject* object);
    bool Contains(const engine::SceneObject* object) const;

    // Releases every object in use.
    void ReleaseAll();
    // Destroys every idle object.
    void DestroyIdle();
    // Destroys the object at the end of the frame; the next walk drops it.
    void Destroy(engine::SceneObject* object);
    // Destroys every object and forgets them.
    void Clear();
    // Clears, then drops the template and the callbacks.
    void Dispose();

    // Alive objects the pool made, in use or idle.
    int CountAll() const;
    // Alive idle objects.
    int CountInactive() const;
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    static bool IsIdle(const engine::SceneObject& object) { return !object.activeSelf(); }
    void DropDestroyed();

    std::vector<engine::Ref<engine::SceneObject>> objects_;  // in creation order
    PoolTemplate template_;
    engine::Ref<engine::SceneObject> pooledParent_;
    engine::Ref<engine::SceneObject> activeParent_;
    Callback onCreate_, onGet_, onRelease_;
};

}  // namespace ZendricCore
