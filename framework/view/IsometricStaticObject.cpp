/*
 * Takes half the sprite's bounds once at start, so later changes of sprite or scale are not
 * followed.
 */
#include "framework/view/IsometricStaticObject.h"

#include "engine/media/SpriteRenderer.h"

namespace ZendricCore {

void IsometricStaticObject::Start() {
    const auto* renderer = owner()->GetComponent<engine::SpriteRenderer>();
    // Without a sprite renderer both halves stay as they were.
    if (!renderer) return;
    const engine::Vec3 size = renderer->bounds().size;
    halfHeight = size.y / 2;
    halfWidth = size.x / 2;
}

}  // namespace ZendricCore
