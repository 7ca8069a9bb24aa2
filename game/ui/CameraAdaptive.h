#pragma once
// Fits a camera to the screen against the design resolution.
//
// DoAdaptive takes the camera of its own object and adapts it once, with the
// screen figures of ScreenConst; nothing re-adapts on a later screen change.
// Orthographic: on a screen narrower and taller than the design (design aspect
// below screen aspect) the size grows so that the design width stays fully
// visible; otherwise the configured size is kept so that the design height fits.
// The host's cameras are orthographic only, so a perspective adaptive leaves
// its camera untouched.

#include "engine/scene/SceneObject.h"
#include "framework/ui/UIDefine.h"

namespace ProjectApp {

class CameraAdaptive : public engine::Cloneable<CameraAdaptive> {
public:
    bool isOrthographic = true;
    float orthographicSize = 0;

    // Adapts the camera of this object to ScreenConst's screen; nothing without a camera.
    void DoAdaptive();
    // The same against the given screen figures.
    void Adapt(const ZendricCore::ScreenConst& screen);
    // The orthographic size the rule gives for the screen figures.
    float AdaptedOrthographicSize(const ZendricCore::ScreenConst& screen) const;
};

}  // namespace ProjectApp
