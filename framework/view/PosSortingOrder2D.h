#pragma once
// A 2D sprite that measures itself for floor and sorting purposes when it
// starts: it keeps its sprite renderer and half the width and height of its
// bounds. The running client computes no sorting order from it; the two debug
// entries write an info line ("ClearFloorHeight" also clears the floor height).

#include "engine/media/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class PosSortingOrder2D : public engine::Cloneable<PosSortingOrder2D> {
public:
    static constexpr int SortingScale = 100;

    float m_floorHeight = 0;
    float halfWidth = 0;
    float halfHeight = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    void ClearFloorHeight();
    void DebugSortingOrder();
};

}  // namespace ZendricCore
