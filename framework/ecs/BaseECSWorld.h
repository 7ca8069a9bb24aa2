#pragma once
// Base of an entity-system world: a component whose object gives it the host's
// life-cycle calls. It keeps no registry: a derived world creates, owns and
// drives its systems and entities in the order it chooses, and disposes them
// itself (destroying the world disposes nothing on its own).
//
// Hooks, each empty here and run under the host's rules for components:
//   OnWorldCreate     once, when the component is first on an active object
//   OnWorldStart      once, before the first frame in which it is active
//   OnWorldDestroy    once, when the component or its object is destroyed
//                     (only if OnWorldCreate ran)
//   OnWorldFrame      once per frame while the component is active
//   OnWorldLateFrame  once per frame, after every object's per-frame step
//   OnWorldFixedStep  at every fixed step while the component is active
// In a frame the fixed steps come first, then the frame, then the late frame.

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class BaseECSWorld : public engine::Component {
protected:
    BaseECSWorld() = default;

    virtual void OnWorldCreate();
    virtual void OnWorldStart();
    virtual void OnWorldDestroy();
    virtual void OnWorldFrame();
    virtual void OnWorldLateFrame();
    virtual void OnWorldFixedStep();

private:
    // The host's calls, sealed so that the world hooks are the one way in.
    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;
};

}  // namespace ZendricCore
