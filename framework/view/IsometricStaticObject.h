#pragma once
// A static object of an isometric 2D scene that measures its sprite when it
// starts: half the width and half the height of its sprite renderer's bounds,
// with the floor line `m_floorHeight` above its lowest edge. The running
// client draws nothing from it (the floor line is an editor aid).

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class IsometricStaticObject : public engine::Cloneable<IsometricStaticObject> {
public:
    float m_floorHeight = 0;
    float halfWidth = 0;
    float halfHeight = 0;

    void Start() override;
};

}  // namespace ZendricCore
