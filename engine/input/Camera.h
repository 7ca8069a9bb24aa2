#pragma once
// An orthographic camera that maps screen points to world points for pointer
// raycasts.
//
// Screen points are in pixels of the host's screen (DeviceFacts screenWidth and
// screenHeight), (0, 0) at the bottom-left corner. The camera looks along +z
// from its object's world position, and the screen's centre is that position:
//   world.x = position.x + (screen.x - width / 2) * 2 * orthographicSize / height
//   world.y = position.y + (screen.y - height / 2) * 2 * orthographicSize / height
//   world.z = position.z + screen.z  (screen.z: the distance in front of the camera)
// so orthographicSize is half the screen's height in world units. The object's
// rotation and scale are not applied. Raycasters on the camera's object find
// what lies under a screen point. A camera joins the host's camera list when it
// first wakes on an active object. A camera marked perspective keeps its field
// of view for code that sizes content to it; its point mapping stays the one above.

#include "engine/input/Ray.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;
    // A perspective camera (orthographic off) sees `fieldOfView` degrees from bottom to top.
    bool orthographic = true;
    float fieldOfView = 60;
    // Cameras of greater depth draw over those of less, so their raycast results come first.
    float depth = 0;

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen; 1 on a screen without height.
    float aspect() const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The view ray through a screen point: from the camera's plane along +z.
    Ray ScreenPointToRay(const Vec2& screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }

    void Awake() override;

private:
    // World units per screen pixel; 0 on a screen without height.
    float UnitsPerPixel() const;
};

}  // namespace engine
