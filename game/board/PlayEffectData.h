#pragma once
// A request to play a pooled effect: the template to take an object from, where
// to put it, how long it stays out of its pool, and two optional callbacks. It
// travels by value as the payload of GameWorldMsg 6887 or is handed to
// EffectSystem::PlayEffect directly.

#include <functional>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

struct PlayEffectData {
    std::string templatePath;                              // object template of the effect
    engine::Vec3 pos;                                      // world position
    float duration = 0;                                    // seconds until the effect goes back to its pool
    std::function<void()> onRelease;                       // just before it goes back; may be empty
    std::function<void(engine::SceneObject*)> onGoAction;  // once it is placed; may be empty
};

}  // namespace ProjectApp
