/*
 * Compares the camera's visible world width with the background's once, at start, and only ever
 * raises the orthographic size.
 */
#include "framework/view/Camera2DBGAdaptive.h"

#include "engine/input/Camera.h"

namespace ZendricCore {

void Camera2DBGAdaptive::Start() {
    auto* camera = owner()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    const float visibleWidth = 2 * camera->orthographicSize * aspect;
    // With aspect 0.5 and size 5 the view is 5 wide; a background of 6.4 raises the size to 6.4.
    if (backgroundWidth > visibleWidth) camera->orthographicSize = backgroundWidth / (aspect * 2);
}

}  // namespace ZendricCore
