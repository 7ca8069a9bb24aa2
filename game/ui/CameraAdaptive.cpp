/*
 * Works out an orthographic size from the configured one and the screen's shape, and writes it to
 * the camera on the same object.
 */
#include "game/ui/CameraAdaptive.h"

#include "engine/input/Camera.h"

namespace ProjectApp {

void CameraAdaptive::DoAdaptive() { Adapt(ZendricCore::ScreenConst::Get()); }

void CameraAdaptive::Adapt(const ZendricCore::ScreenConst& screen) {
    auto* camera = owner() ? owner()->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !isOrthographic) return;
    camera->orthographicSize = AdaptedOrthographicSize(screen);
}

float CameraAdaptive::AdaptedOrthographicSize(const ZendricCore::ScreenConst& screen) const {
    const float screenWidth = screen.ScreenSize.x;
    const float screenHeight = screen.ScreenSize.y;
    if (screen.DesignAspect < screen.ScreenAspect && screenWidth > 0) {
        // With a design aspect of 1.5, a 1000x2000 screen and size 6, the factor is 2000 / 1500,
        // giving 8.
        return orthographicSize * (screenHeight / (screen.DesignAspect * screenWidth));
    }
    return orthographicSize;
}

}  // namespace ProjectApp
