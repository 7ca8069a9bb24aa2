#pragma once
// A machine's reference to one of its states.
//
// A state that is a component on a scene object is watched: the reference reads
// null from the moment the component is destroyed, so a machine never calls a
// destroyed state and treats it as absent. Any other state (a plain object, or a
// component not yet on an object) is its creator's to keep alive while a machine
// refers to it.

#include <memory>

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

template <typename T>
class StateRef {
public:
    StateRef() = default;
    StateRef(T* state) : state_(state) {
        if (const auto* component = dynamic_cast<const engine::Component*>(state)) life_ = component->ref().life();
    }

    // The state, or null when there is none or its component is destroyed.
    T* get() const { return life_ && !life_->alive ? nullptr : state_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* state_ = nullptr;
    std::shared_ptr<engine::Life> life_;  // set for component states only
};

}  // namespace ZendricCore
