#pragma once
// Stretches its object's sprite to fill the main camera's view. When created
// it draws the sprite after opaque geometry and before the transparent queue
// (render queue 2980), turns the main camera to identity, and places the
// sprite at the camera's x and y, `distance` in front, scaled to the view's
// size (orthographic: the view's height and width from the orthographic size
// and the screen; perspective: from the field of view at that distance).
// Without a main camera (an enabled camera tagged "MainCamera") or a sprite
// it stops after the render queue.

#include "engine/media/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class SpriteFullAdaptive : public engine::Cloneable<SpriteFullAdaptive> {
public:
    static constexpr int kRenderQueue = 2980;

    float distance = 1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
};

}  // namespace ZendricCore
