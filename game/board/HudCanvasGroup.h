#pragma once
// The alpha and input switches shared by a HUD object and everything under it.
// Headless, the values are only kept; fades tween `alpha`. Registered for
// object templates as "HudCanvasGroup" with the fields "alpha",
// "interactable" and "blocksRaycasts" (RegisterType).

#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class HudCanvasGroup : public engine::Cloneable<HudCanvasGroup> {
public:
    static constexpr const char* TypeName = "HudCanvasGroup";
    // Makes the type known to object templates; a type already known is kept.
    static void RegisterType();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace ProjectApp
