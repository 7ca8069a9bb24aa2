#pragma once
// The alpha and input switches shared by an object and everything under it.
// Headless, the values are only kept; fades tween `alpha`. In an object
// template it is the "CanvasGroup" component with the fields "alpha",
// "interactable" and "blocksRaycasts".

#include "engine/scene/SceneObject.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    static constexpr const char* TypeName = "CanvasGroup";

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
