/*
 * Maps between screen pixels and world units, reading the host's screen size and the owner's
 * position at each call, so neither is cached.
 */
#include "engine/input/Camera.h"

#include "engine/scene/Host.h"

namespace engine {

void Camera::Awake() { owner()->host().AddCamera(this); }

int Camera::pixelWidth() const {
    return owner()->host().device().screenWidth;
}
int Camera::pixelHeight() const {
    return owner()->host().device().screenHeight;
}

float Camera::aspect() const {
    const int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

// Only the height counts, so both axes share one scale: with orthographicSize 5 and 1000 pixels of
// height, a pixel is 0.01 units.
float Camera::UnitsPerPixel() const {
    const int height = pixelHeight();
    return height > 0 ? 2 * orthographicSize / static_cast<float>(height) : 0.0f;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec3 eye = owner()->position();
    const float unit = UnitsPerPixel();
    return {eye.x + (screen.x - pixelWidth() * 0.5f) * unit, eye.y + (screen.y - pixelHeight() * 0.5f) * unit,
            eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 eye = owner()->position();
    const float unit = UnitsPerPixel();
    // Without height there is no scale to divide by, so every point maps to the screen's centre
    // and keeps its depth.
    if (unit == 0) return {pixelWidth() * 0.5f, pixelHeight() * 0.5f, world.z - eye.z};
    return {(world.x - eye.x) / unit + pixelWidth() * 0.5f, (world.y - eye.y) / unit + pixelHeight() * 0.5f,
            world.z - eye.z};
}

}  // namespace engine
