#pragma once
// Base of the three pointer listeners: the accessors that also give the object
// a box collider (so that pointer raycasts find it), the colliders a listener
// added itself, and the emptying of every callback field, also when the
// listener is destroyed, so that callbacks never outlive it.

#include "engine/input/BoxCollider.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Ref.h"
#include "framework/events/PointerComponent.h"

namespace ZendricCore {

enum class AddCollider { IfMissing, Never };

template <typename Derived>
class PointerListener : public PointerComponent<Derived> {
public:
    // The colliders this listener added through GetBoxCollider2D and GetBoxCollider.
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::BoxCollider> boxCollider;

    // Adds a 2D box collider when asked and the object has none, then as Get.
    static Derived* GetForm2D(engine::SceneObject* object, AddCollider add = AddCollider::IfMissing) {
        return GetWith<engine::BoxCollider2D>(object, add);
    }
    static Derived* GetForm2D(const engine::Component* component, AddCollider add = AddCollider::IfMissing) {
        return component ? GetForm2D(component->owner(), add) : nullptr;
    }
    // The same with a 3D box collider.
    static Derived* GetForm3D(engine::SceneObject* object, AddCollider add = AddCollider::IfMissing) {
        return GetWith<engine::BoxCollider>(object, add);
    }
    static Derived* GetForm3D(const engine::Component* component, AddCollider add = AddCollider::IfMissing) {
        return component ? GetForm3D(component->owner(), add) : nullptr;
    }

    // The collider this listener added, adding one on the first call (or after it was
    // destroyed) even when the object already had one.
    engine::BoxCollider2D* GetBoxCollider2D() { return Remembered(boxCollider2D); }
    engine::BoxCollider* GetBoxCollider() { return Remembered(boxCollider); }

    // Empties every callback field (not the colliders).
    virtual void ClearAllEvent() = 0;
    void OnDestroy() override { ClearAllEvent(); }

protected:
    PointerListener() = default;
    PointerListener(const PointerListener& other) : PointerComponent<Derived>(other) {}

private:
    template <typename Collider>
    static Derived* GetWith(engine::SceneObject* object, AddCollider add) {
        if (!object || !object->alive()) return nullptr;
        if (add == AddCollider::IfMissing && !object->GetComponent<Collider>())
            object->AddComponent<Collider>();
        return PointerComponent<Derived>::Get(object);
    }
    template <typename Collider>
    Collider* Remembered(engine::Ref<Collider>& slot) {
        if (Collider* c = slot.get()) return c;
        Collider* added = this->owner()->template AddComponent<Collider>();
        slot = added->template refAs<Collider>();
        return added;
    }
};

}  // namespace ZendricCore
