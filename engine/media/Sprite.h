#pragma once
// A sprite: a named part of a texture, drawn by a sprite renderer. Sprites
// are stored inside object templates whose root carries a "SpriteRenderer"
// component with the fields {"sprite": "<sprite name>", "texture": "<texture name>"};
// as an asset file: {"type": "Sprite", "texture": "<texture name>"}.

#include <memory>
#include <string>

#include "engine/io/Asset.h"
#include "engine/scene/Math.h"

namespace engine {

class ObjectTemplate;

class Sprite : public Asset {
public:
    static constexpr const char* TypeName = "Sprite";

    // `size`: the sprite's bounds in world units at scale 1.
    Sprite(std::string name, std::string textureName, Vec2 size = {1, 1})
        : name_(std::move(name)), textureName_(std::move(textureName)), size_(size) {}
    ~Sprite() override;

    const std::string& name() const override { return name_; }
    const std::string& textureName() const { return textureName_; }
    const Vec2& size() const { return size_; }

    // The sprite of the template root's sprite renderer; null when it has none.
    static std::shared_ptr<const Sprite> FromTemplate(const ObjectTemplate& prefab);

private:
    std::string name_;
    std::string textureName_;
    Vec2 size_;
};

}  // namespace engine
