#pragma once
// An example component that puts click, hover and drag listeners on world
// objects. When it starts it gives the camera a 2D physics raycaster and each
// target a click and a drag listener (with a 2D box collider when missing):
// clicks, enters and exits are logged ("点击物体 ", "进入物体 ", "离开物体 "
// and an object's name), a drag first lets clicks pass through the dragged
// object and then moves it with the pointer, at its depth. The listeners hold
// the camera weakly, so they outlive this component safely. Not used by the
// game.

#include <vector>

#include "engine/input/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class WorldEventExample : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::SceneObject>> targetObjs;

    void Start() override;
};

}  // namespace ZendricCore
