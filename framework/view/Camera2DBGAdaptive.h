#pragma once
// Widens a 2D camera so that it always shows a background's full width: when
// it starts, a camera on its object that sees less than `backgroundWidth`
// across the screen gets the orthographic size that shows exactly that width.
// A camera that already shows it is left alone.

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class Camera2DBGAdaptive : public engine::Cloneable<Camera2DBGAdaptive> {
public:
    float backgroundWidth = 6.4f;  // world units

    void Start() override;
};

}  // namespace ZendricCore
