#pragma once
// The component that draws a sprite. In an object template it is the
// "SpriteRenderer" component with the fields "sprite" (the sprite's name) and
// "texture" (its texture's name). Its bounds are the sprite's size times the
// object's world scale around the object's world position, axis-aligned (the
// rotation turns them not), as colliders are measured.

#include <cmath>
#include <memory>

#include "engine/input/BoxCollider.h"
#include "engine/media/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    static constexpr const char* TypeName = "SpriteRenderer";

    std::shared_ptr<const Sprite> sprite;
    // The render queue of the renderer's material (3000: the transparent queue).
    int materialRenderQueue = 3000;

    // World bounds; a box of no size at the object's position without a sprite.
    Bounds bounds() const {
        const Vec3 scale = owner()->lossyScale();
        const Vec2 size = sprite ? sprite->size() : Vec2{};
        return {owner()->position(), {std::abs(size.x * scale.x), std::abs(size.y * scale.y), 0}};
    }
};

}  // namespace engine
