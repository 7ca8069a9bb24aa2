#pragma once
// Base of the penetraters, which pass the pointer notifications they receive on
// to the objects under the pointer (ComponentUtil's pass-through): Get and Add
// return the object's penetrater, adding one; Remove destroys it.

#include "engine/scene/Host.h"
#include "framework/events/ComponentUtil.h"
#include "framework/events/PointerComponent.h"

namespace ZendricCore {

template <typename Derived>
class PointerPenetrater : public PointerComponent<Derived> {
public:
    // Pass to the first other object under the pointer only, else to every one.
    bool isPenetrateOnce = true;

    static Derived* Add(engine::SceneObject* object) { return PointerComponent<Derived>::Get(object); }
    static Derived* Add(const engine::Component* component) {
        return PointerComponent<Derived>::Get(component);
    }
    // Destroys the object's penetrater of this class, if it has one.
    static void Remove(engine::SceneObject* object) {
        if (!object || !object->alive()) return;
        if (Derived* penetrater = object->GetComponent<Derived>()) object->host().Destroy(penetrater);
    }
    static void Remove(const engine::Component* component) {
        if (component) Remove(component->owner());
    }

protected:
    PointerPenetrater() = default;
    PointerPenetrater(const PointerPenetrater& other)
        : PointerComponent<Derived>(other), isPenetrateOnce(other.isPenetrateOnce) {}

    ComponentUtil::PassTo passTo() const {
        return isPenetrateOnce ? ComponentUtil::PassTo::FirstOnly : ComponentUtil::PassTo::Every;
    }
    template <typename Handler>
    void PassPress(const engine::PointerEventData& e) const {
        ComponentUtil::PassPressEvent<Handler>(e, passTo());
    }
    template <typename Handler>
    void PassDrag(const engine::PointerEventData& e) const {
        ComponentUtil::PassDragEvent<Handler>(e, passTo());
    }
};

}  // namespace ZendricCore
