#pragma once
// A ready base for flat-machine states that live as components on scene
// objects. Entering and leaving fire the component's enter and leave event
// lists, which exist only once a listener has been added; derived states react
// through those events and supply the id and the step hooks.
//
//   state->onEnter().Add([](IState* previous, const std::any& info, const std::any& extra) { ... });
//
// Once the component is destroyed, a machine treats the state as absent.

#include <any>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "framework/states/IState.h"
#include "framework/states/LazyEvent.h"
#include "framework/states/StateChangeEvent.h"

namespace ZendricCore {

class BaseComponentState : public engine::Component, public IState {
public:
    LazyEvent<StateChangeEvent> onEnter() { return LazyEvent<StateChangeEvent>(_onEnter); }
    LazyEvent<StateChangeEvent> onLeave() { return LazyEvent<StateChangeEvent>(_onLeave); }

    // Fire the matching list with the same three values, if it exists.
    void OnEnter(IState* previous, const std::any& info, const std::any& extra) final;
    void OnLeave(IState* next, const std::any& info, const std::any& extra) final;

protected:
    BaseComponentState() = default;

private:
    std::unique_ptr<StateChangeEvent> _onEnter;
    std::unique_ptr<StateChangeEvent> _onLeave;
};

}  // namespace ZendricCore
