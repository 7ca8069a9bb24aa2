/*
 * Start keeps a reference to the object's sprite renderer and half its bounds, measured once; the
 * other two methods write log lines, and ClearFloorHeight also zeroes the floor height.
 */
#include "framework/view/PosSortingOrder2D.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore {

void PosSortingOrder2D::Start() {
    auto* renderer = owner()->GetComponent<engine::SpriteRenderer>();
    // Without a renderer the reference and both halves stay as they were.
    if (!renderer) return;
    spriteRenderer = renderer->refAs<engine::SpriteRenderer>();
    const engine::Vec3 size = renderer->bounds().size;
    halfHeight = size.y / 2;
    halfWidth = size.x / 2;
}

void PosSortingOrder2D::ClearFloorHeight() {
    m_floorHeight = 0;
    LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2D::DebugSortingOrder() { LogUtil::Log("DebugSortingOrder"); }

}  // namespace ZendricCore
