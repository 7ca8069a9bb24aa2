#pragma once
// Base of the pointer components: the static Get accessors that return an
// object's component of the class, adding one when the object has none.
// Cloning an object copies its pointer components' settings only; callbacks,
// connections and press states stay with the original.

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

template <typename Derived>
class PointerComponent : public engine::Cloneable<Derived> {
public:
    // Nothing for an absent or destroyed object.
    static Derived* Get(engine::SceneObject* object) {
        return object && object->alive() ? object->GetOrAddComponent<Derived>() : nullptr;
    }
    // Works on the component's object.
    static Derived* Get(const engine::Component* component) {
        return component ? Get(component->owner()) : nullptr;
    }

protected:
    PointerComponent() = default;
    PointerComponent(const PointerComponent& other) : engine::Cloneable<Derived>(other) {}
};

}  // namespace ZendricCore
