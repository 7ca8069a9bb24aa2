/*
 * Tracks the copies of one template in a single list and works out which are free by asking the
 * objects, so there is no separate idle list to keep in step. Get, DestroyIdle and ReleaseAll walk
 * that list from its end, while Release acts only on objects found in it. Callbacks run in the
 * middle of these steps and may destroy objects or call back into the pool, which is why liveness
 * is tested again after them. Init comes before the first Get.
 */
#include "framework/util/containers/EngineObjectPool.h"

#include <algorithm>

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore {

namespace {

engine::Ref<engine::SceneObject> RefOf(engine::SceneObject* object) {
    return object ? object->ref() : engine::Ref<engine::SceneObject>();
}

void DestroySafe(engine::SceneObject* object) {
    if (object && object->alive()) object->host().Destroy(object);
}

}  // namespace

void EngineObjectPool::Init(const TemplateLoader& loader, std::string_view path, engine::SceneObject* pooledParent,
                            engine::SceneObject* activeParent) {
    std::shared_ptr<const engine::ObjectTemplate> loaded = loader ? loader(path) : nullptr;
    if (!loaded) LogUtil::LogErrorFormat("[EngineObjectPool]Error: no template could be loaded from {0}", path);
    Init(PoolTemplate(std::move(loaded)), pooledParent, activeParent);
}

void EngineObjectPool::Init(PoolTemplate source, engine::SceneObject* pooledParent,
                            engine::SceneObject* activeParent) {
    template_ = std::move(source);
    pooledParent_ = RefOf(pooledParent);
    activeParent_ = RefOf(activeParent);
    // Objects from an earlier Init are forgotten here, not destroyed; call Clear first if they
    // should go.
    objects_.clear();
}

void EngineObjectPool::SetCallbacks(Callback onCreate, Callback onGet, Callback onRelease) {
    onCreate_ = std::move(onCreate);
    onGet_ = std::move(onGet);
    onRelease_ = std::move(onRelease);
}

engine::SceneObject* EngineObjectPool::Get() {
    engine::SceneObject* object = nullptr;
    // Walking backwards makes the erase harmless, since it shifts only entries already visited.
    // With a, b and c listed, c destroyed and b idle, index 2 is erased, index 1 gives b, and a is
    // never looked at.
    for (size_t i = objects_.size(); i-- > 0;) {
        engine::SceneObject* candidate = objects_[i].get();
        if (!candidate) {
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (IsIdle(*candidate)) {
            object = candidate;
            break;
        }
    }
    if (!object) {
        object = template_.Instantiate();
        if (!object) {
            LogUtil::LogErrorFormat("[EngineObjectPool]Error: Get with no template to copy ({0})", template_.name());
            return nullptr;
        }
        objects_.push_back(object->ref());
        if (onCreate_) onCreate_(object);
        if (!object->alive()) return nullptr;
    }
    // The pool's own parent wins, then the one recorded with the template; with neither, the
    // object stays where it is.
    if (engine::SceneObject* parent = activeParent_ ? activeParent_.get() : template_.parent()) {
        object->SetParent(parent, false);
    }
    if (onGet_) onGet_(object);
    // A callback may have destroyed it.
    if (!object->alive()) return nullptr;
    // Activation comes last, so onGet can prepare a reused object while it is still inactive.
    object->SetActive(true);
    return object;
}

void EngineObjectPool::Release(engine::SceneObject* object) {
    if (!object || !object->alive() || !Contains(object)) return;
    if (engine::SceneObject* parent = pooledParent_.get()) object->SetParent(parent, false);
    object->SetActive(false);
    if (onRelease_) onRelease_(object);
}

bool EngineObjectPool::Contains(const engine::SceneObject* object) const {
    if (!object) return false;
    // The address alone is not enough: a dead entry must not match a new object that happens to
    // lie at the same address.
    return std::any_of(objects_.begin(), objects_.end(),
                       [object](const auto& ref) { return ref.raw() == object && ref.alive(); });
}

void EngineObjectPool::DropDestroyed() {
    std::erase_if(objects_, [](const auto& ref) { return !ref.alive(); });
}

void EngineObjectPool::ReleaseAll() {
    DropDestroyed();
    // Callbacks may change the list, so the walk goes over a copy.
    const auto snapshot = objects_;
    for (size_t i = snapshot.size(); i-- > 0;) {
        engine::SceneObject* object = snapshot[i].get();
        // Idleness is tested at each object's turn, because an earlier callback may already have
        // released or destroyed it.
        if (object && !IsIdle(*object)) Release(object);
    }
}

void EngineObjectPool::DestroyIdle() {
    for (size_t i = objects_.size(); i-- > 0;) {
        engine::SceneObject* object = objects_[i].get();
        if (object && IsIdle(*object)) {
            DestroySafe(object);
            // Destruction waits for the end of the frame, so the entry goes now; otherwise Get
            // could still hand out the doomed object.
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void EngineObjectPool::Destroy(engine::SceneObject* object) { DestroySafe(object); }

void EngineObjectPool::Clear() {
    // Detaching the list first means the pool is already empty if destroying an object leads back
    // into it.
    const auto objects = std::move(objects_);
    objects_.clear();
    for (size_t i = objects.size(); i-- > 0;) DestroySafe(objects[i].get());
}

void EngineObjectPool::Dispose() {
    Clear();
    objects_.shrink_to_fit();
    template_ = PoolTemplate();
    onCreate_ = onGet_ = onRelease_ = nullptr;
}

int EngineObjectPool::CountAll() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& ref) { return ref.alive(); }));
}

int EngineObjectPool::CountInactive() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& ref) {
        const engine::SceneObject* object = ref.get();
        return object && IsIdle(*object);
    }));
}

}  // namespace ZendricCore
