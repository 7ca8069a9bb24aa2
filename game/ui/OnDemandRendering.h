#pragma once
// Frame-rate set-up that a scene may carry: when it starts, frames stop
// waiting for the display's vertical sync and the target frame rate becomes
// 60. Nothing undoes it; a later setting (the application's own frame rate
// switch) simply overrides it.

#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class OnDemandRendering : public engine::Cloneable<OnDemandRendering> {
public:
    static constexpr int TargetFrameRate = 60;

    void Start() override;
};

}  // namespace ProjectApp
