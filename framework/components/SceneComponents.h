#pragma once
// Small components that designers attach to scene objects and templates: a
// position shake along a curve, particles on real time, a timed callback,
// position following, a fill colour through a property block, named
// references to any engine object (scene objects, components, assets), a
// lightmap slot, and marker components without behaviour.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/media/Render.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

struct ShakePositionData {
    engine::Curve shakeCurve = engine::Curve::EaseInOut();
};

class ShakePosition : public engine::Cloneable<ShakePosition> {
public:
    std::shared_ptr<ShakePositionData> shakeData;
    engine::Vec3 direction{1, 0, 0};
    float duration = 0.5f;
    float magnitude = 0.5f;
    bool isShaking = false;

    // Starts a shake unless one runs or there is no curve (a call during a shake is ignored).
    void Shake();

private:
    engine::Routine ShakeRoutine();
};

// Advances the object's particle systems by real time, whatever the time scale.
class ParticaleUnscaledTime : public engine::Cloneable<ParticaleUnscaledTime> {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    float lastTime = 0;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class EffectTask : public engine::Cloneable<EffectTask> {
public:
    float duration = 2;
    bool isFollowObj = true;  // not read at run time
    std::function<void(engine::SceneObject*)> taskFunc;
    bool isRunning = false;
    float elapsed = 0;

    void Begin();
    void Reset() {
        elapsed = 0;
        isRunning = false;
    }
    void Start() override { Begin(); }
    void Update() override;
    void OnDisable() override { Reset(); }

private:
    void RunTask();
};

class FollowTransform : public engine::Cloneable<FollowTransform> {
public:
    engine::Ref<engine::SceneObject> target;
    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};

class MPBFillColor : public engine::Cloneable<MPBFillColor> {
public:
    static int FillColorId();
    static int FillPhaseId();

    engine::Color color;
    float phase = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::unique_ptr<engine::MaterialPropertyBlock> propertyBlock;

    MPBFillColor() = default;
    MPBFillColor(const MPBFillColor& o) : Cloneable<MPBFillColor>(o), color(o.color), phase(o.phase) {}

    void Awake() override;
    void OnDestroy() override;
    void SetProperty(const engine::Color& c);
    void SetProperty(float fillPhase);
    void SetProperty(const engine::Color& c, float fillPhase);
    void ApplyPropertyBlock();
    void ApplyPropertyBlock(const engine::Color& c);
    void ApplyPropertyBlock(float fillPhase);
    void ApplyPropertyBlock(const engine::Color& c, float fillPhase);
    void ApplyComponentPropertyBlock();
};

// One engine object a ReferenceCollector names: a scene object, a component
// or an asset. Scene objects and components are held by weak handle (their
// owners decide their life, and a destroyed one reads as nothing); an asset is
// shared, as every holder of a loaded asset shares it.
using ReferencedObject = std::variant<std::monostate, engine::Ref<engine::SceneObject>,
                                      engine::Ref<engine::Component>, engine::AssetPtr>;

struct ReferenceCollectorData {
    std::string key;
    ReferencedObject gameObject;
};

class ReferenceCollector : public engine::Cloneable<ReferenceCollector> {
public:
    bool isAutoDestroy = false;
    std::vector<ReferenceCollectorData> data;

    // Rebuilds the lookup from `data` (after the stored data was loaded): the first entry of a key wins.
    void OnAfterDeserialize();
    void Awake() override;
    // The object stored under the key; empty (std::monostate) for a key no entry has.
    ReferencedObject Get(const std::string& key) const;
    // The stored object when it is a T, else nothing: a scene object, a
    // component of T's kind, or an asset of T's kind (shared). Never the
    // component of a stored scene object, nor the object of a stored component.
    template <typename T>
    auto Get(const std::string& key) const {
        const ReferencedObject found = Get(key);
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            const auto* asset = std::get_if<engine::AssetPtr>(&found);
            return asset ? std::dynamic_pointer_cast<const T>(*asset) : std::shared_ptr<const T>();
        } else if constexpr (std::is_same_v<T, engine::SceneObject>) {
            const auto* object = std::get_if<engine::Ref<engine::SceneObject>>(&found);
            return object ? object->get() : nullptr;
        } else {
            static_assert(std::is_base_of_v<engine::Component, T>, "a scene object, a component or an asset");
            const auto* component = std::get_if<engine::Ref<engine::Component>>(&found);
            return component ? dynamic_cast<T*>(component->get()) : static_cast<T*>(nullptr);
        }
    }

private:
    std::unordered_map<std::string, ReferencedObject> lookup_;
};

class CombineSubMesh : public engine::Cloneable<CombineSubMesh> {
public:
    int lightmapIndex = -1;
    void Awake() override;
};

// Markers with no behaviour in the running client, so that data carrying them loads.
class AllBoxColliderGizmos : public engine::Cloneable<AllBoxColliderGizmos> {};
class BoxColliderGizmos : public engine::Cloneable<BoxColliderGizmos> {};
class CapsuleColliderGizmos : public engine::Cloneable<CapsuleColliderGizmos> {};
class CubeGizmos : public engine::Cloneable<CubeGizmos> {};
class DrawGizmosLine : public engine::Cloneable<DrawGizmosLine> {};
class DrawGizmosSphere : public engine::Cloneable<DrawGizmosSphere> {};
class FixABShader : public engine::Cloneable<FixABShader> {};
class GizmosHelper : public engine::Cloneable<GizmosHelper> {};
class SphereColliderGizmos : public engine::Cloneable<SphereColliderGizmos> {};

// Registers these components by name for object templates.
void RegisterSceneComponents();

}  // namespace ZendricCore
