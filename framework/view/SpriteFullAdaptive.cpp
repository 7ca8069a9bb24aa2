/*
 * Sizes a sprite once, in Awake, by working out the width and height of the main camera's view and
 * dividing them by the sprite's own size.
 */
#include "framework/view/SpriteFullAdaptive.h"

#include <cmath>

#include "engine/input/Camera.h"
#include "engine/scene/Host.h"

namespace ZendricCore {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

engine::Camera* MainCamera(const engine::Host& host) {
    for (engine::Component* c : host.AllCameras()) {
        auto* camera = dynamic_cast<engine::Camera*>(c);
        if (camera && camera->isActiveAndEnabled() && camera->owner()->tag() == "MainCamera") return camera;
    }
    return nullptr;
}

}  // namespace

void SpriteFullAdaptive::Awake() {
    auto* renderer = owner()->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    spriteRenderer = renderer->refAs<engine::SpriteRenderer>();
    renderer->materialRenderQueue = kRenderQueue;
    engine::Camera* camera = MainCamera(owner()->host());
    if (!camera || !renderer->sprite) return;
    camera->owner()->SetRotation(engine::Quat{});
    const engine::Vec2 spriteSize = renderer->sprite->size();
    // A zero side would divide by zero in the scale below.
    if (spriteSize.x == 0 || spriteSize.y == 0) return;
    float height = 0;
    float width = 0;
    if (camera->orthographic) {
        height = 2 * camera->orthographicSize;
        const int screenHeight = camera->pixelHeight();
        // With orthographicSize 5 on a 720 x 1280 screen the height is 10 and the width 10 / 1280
        // * 720 = 5.625.
        width = screenHeight > 0 ? height / static_cast<float>(screenHeight) * static_cast<float>(camera->pixelWidth()) : 0;
    } else {
        // The tangent takes half the angle in radians: 60 degrees at distance 1 gives 2 *
        // tan(30°), about 1.155.
        height = distance * 2 * std::tan(camera->fieldOfView / 2 * kDegreesToRadians);
        width = height * camera->aspect();
    }
    const engine::Vec3 eye = camera->owner()->position();
    owner()->SetLocalPosition({eye.x, eye.y, distance});
    owner()->SetLocalScale({width / spriteSize.x, height / spriteSize.y, 0});
}

}  // namespace ZendricCore
