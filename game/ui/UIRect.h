#pragma once
// A rectangle in UI-root space (origin top-left, y down): its centre and size,
// with the edges read from them. UIPositionHelper measures objects with it.

#include "engine/scene/Math.h"

namespace ProjectApp {

struct UIRect {
    engine::Vec2 center;
    engine::Vec2 size;

    float left() const { return center.x - size.x * 0.5f; }
    float right() const { return center.x + size.x * 0.5f; }
    float top() const { return center.y - size.y * 0.5f; }
    float bottom() const { return center.y + size.y * 0.5f; }
};

}  // namespace ProjectApp
