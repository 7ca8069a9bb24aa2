#pragma once
// The component that draws a sprite. In an object template it is the
// "SpriteRenderer" component with the fields "sprite" (the sprite's name) and
// "texture" (its texture's name).

#include <memory>

#include "engine/media/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    static constexpr const char* TypeName = "SpriteRenderer";

    std::shared_ptr<const Sprite> sprite;
};

}  // namespace engine
