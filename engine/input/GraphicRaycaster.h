#pragma once
// The raycaster of engine UI graphics. The headless host draws no engine UI
// graphics (the screens are the UI toolkit's, which hit-tests its own touches),
// so it finds nothing; it exists so that cameras can carry and switch it.

#include "engine/input/BaseRaycaster.h"

namespace engine {

class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
public:
    void Raycast(const Vec2& /*screenPosition*/, std::vector<RaycastResult>& /*results*/) const override {}
};

}  // namespace engine
