#pragma once
// The common parent of world-space objects.
//
// Init makes "[WorldSpace]" under the framework root and records it in
// AppRoots; In hangs an object under it, keeping the object's local position.
// Destroying the manager destroys "[WorldSpace]" with everything under it.
// Main thread only.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"

namespace ProjectApp {

class WorldSpaceMgr : public ZendricCore::BaseMonoMgr<WorldSpaceMgr> {
public:
    void Init() override;
    // Parents the object under "[WorldSpace]"; false, logged, before Init or for a null object.
    bool In(engine::SceneObject* object);
    engine::SceneObject* worldSpace() const { return worldSpace_.get(); }

    void OnDestroy() override;

private:
    engine::Ref<engine::SceneObject> worldSpace_;
};

}  // namespace ProjectApp
