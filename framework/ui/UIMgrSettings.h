#pragma once
// The switches and constants of the screen manager's tweens and button press
// effect. Each manager holds one record; switching a tween off affects the
// screens opened or closed from then on.

#include "engine/scene/Math.h"

namespace ZendricCore {

struct UIMgrSettings {
    // Global switches for the open and close tweens of the screens that ask for them.
    bool openTweenEnabled = true;
    bool closeTweenEnabled = true;
    // Start scale of the open tween and end scale of the close tween.
    engine::Vec2 tweenScale{0.65f, 0.65f};
    // Seconds of either tween.
    float tweenDuration = 0.3f;
    // Scale of a screen's buttons while pressed.
    float buttonPressScale = 0.9f;
};

}  // namespace ZendricCore
