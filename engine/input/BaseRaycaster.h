#pragma once
// Raycasters: components on a camera's object that find the objects under a
// screen point. RaycastAll asks every raycaster of the host and orders the
// combined results nearest first.
//
// A raycaster counts while it is enabled, on an active object, and its object
// carries an enabled Camera. Results of cameras of greater depth come before
// those of less; within one depth, smaller distances come first, and equal
// distances keep the scene order of the raycasters' objects and of the hit
// objects (depth first). Each result's index is its place in the final list.

#include <vector>

#include "engine/input/RaycastResult.h"
#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

class BaseRaycaster : public Component {
public:
    // The camera this raycaster looks through, or nothing when it does not count.
    Camera* eventCamera() const;
    // Appends what lies under the screen point, in scene order.
    virtual void Raycast(const Vec2& screenPosition, std::vector<RaycastResult>& results) const = 0;

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Component(other) {}
};

// Clears `results` and fills it with every raycaster's results at the screen point, nearest first.
void RaycastAll(Host& host, const Vec2& screenPosition, std::vector<RaycastResult>& results);

}  // namespace engine
