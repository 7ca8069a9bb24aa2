#pragma once
// Pooled effects and the star that flies from a removed block to the top
// bar's fly point (RewardFlyTargets::topBarFlyPoint, kept by the top bar).
//
// All state is static and built on first use: the "Pools" object with its
// children "GetRoot" (effects in use) and "ReleaseRoot" (pooled effects), an
// ObjectPoolGroup over those roots with its own dynamic asset loader, and the
// GameWorldMsg 6887 listener, which plays a PlayEffectData payload and ignores
// anything else. The roots belong to the scene; when they are gone (the host
// that held them was torn down) the next use builds them and the pools anew,
// and the listener is added again if its dispatcher was replaced, so the
// state stays sound across engine restarts.
//
// PlayEffect takes an object from the template's pool, places it and gives it
// back after `duration` seconds of scaled time (the object's own SimpleTimer,
// named "Effect"); onRelease runs just before. A template that cannot be
// loaded gives null (logged). FlyEliminateStar does nothing while the gifts
// switch is off. Main thread only.

#include <functional>
#include <string_view>

#include "engine/media/Render.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/util/containers/ObjectPoolGroup.h"

namespace ProjectApp {

struct PlayEffectData;

class EffectSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* PoolsRootName = "Pools";
    static constexpr const char* ActiveRootName = "GetRoot";
    static constexpr const char* PooledRootName = "ReleaseRoot";
    static constexpr const char* EffectTimerName = "Effect";
    static constexpr const char* StarTemplatePath = "Prefab/Effect/EliminateEffect_Star";
    static constexpr float StarFlyDuration = 0.4f;
    static constexpr float StarLifetime = 0.9f;
    static constexpr float ScreenScaleDesignHeight = 1280.0f;

    EffectSystem();

    static engine::SceneObject* PlayEffect(std::string_view templatePath, const engine::Vec3& position,
                                           float duration, std::function<void()> onRelease = {},
                                           std::function<void(engine::SceneObject*)> onGoAction = {});
    static engine::SceneObject* PlayEffect(const PlayEffectData& data);
    // Gives every particle system of the effect (its children's too) the start colour.
    static void TintParticles(engine::SceneObject* effect, const engine::Color& colour);
    static void FlyEliminateStar(const engine::Vec3& position);

    // The static pools; null until first use. For checks of what is pooled.
    static ZendricCore::ObjectPoolGroup* effectPool();
    static engine::SceneObject* poolsRoot();
    static float screenScale();
};

}  // namespace ProjectApp
