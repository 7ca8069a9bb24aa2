#pragma once
// Small components that designers attach to scene objects and templates: a
// position shake along a curve, particles on real time, a timed callback,
// position following, a fill colour through a property block, named
// references, a lightmap slot, and marker components without behaviour.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

struct ReferenceCollectorData {
    std::string key;
    engine::Ref<engine::SceneObject> gameObject;
};

class ReferenceCollector : public engine::Cloneable<ReferenceCollector> {
public:
    bool isAutoDestroy = false;
    std::vector<ReferenceCollectorData> data;

    // Rebuilds the lookup from `data` (after the stored data was loaded): the first entry of a key wins.
    void OnAfterDeserialize();
    void Awake() override;
    engine::SceneObject* Get(const std::string& key) const;
    template <typename T>
    T* Get(const std::string& key) const {
        engine::SceneObject* o = Get(key);
        return o ? o->GetComponent<T>() : nullptr;
    }

private:
    std::unordered_map<std::string, engine::Ref<engine::SceneObject>> lookup_;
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
