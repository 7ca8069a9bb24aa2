/*
 * Implements small components for scene objects: a position shake, particles driven by real time,
 * a delayed task, a position follower, a per-renderer fill colour, a keyed object lookup and a
 * lightmap index setter. They work independently of one another, each acting on its owner through
 * engine callbacks or direct calls. RegisterSceneComponents ties type names to these and other
 * components and, for some, reads their fields from stored data.
 */
#include "framework/components/SceneComponents.h"

#include "engine/io/ComponentRegistry.h"
#include "engine/scene/Host.h"

namespace ZendricCore {

// ---- ShakePosition ----

void ShakePosition::Shake() {
    // A second call during a shake is ignored; otherwise the new routine would take an already
    // shifted position as its origin. Without shakeData there is no curve to follow.
    if (isShaking || !shakeData) return;
    StartRoutine(ShakeRoutine());
}

engine::Routine ShakePosition::ShakeRoutine() {
    isShaking = true;
    engine::SceneObject* o = owner();
    const engine::Vec3 origin = o->localPosition();
    const engine::Vec3 worldDirection = o->TransformDirection(direction);
    float t = 0;
    while (t <= duration) {
        // Time advances before the curve is read, so the last step can go past 1: with a duration
        // of 0.5 and frames of 0.2, the curve is read at 0.4, 0.8 and 1.2. A duration of 0 reads
        // it at 1 and avoids the division.
        t += o->host().time().deltaTime;
        const float factor = shakeData->shakeCurve.Evaluate(duration > 0 ? t / duration : 1.0f);
        o->SetLocalPosition(origin + worldDirection * (factor * magnitude));
        co_yield engine::kEndOfFrame;
    }
    // Offsets are always taken from origin and never added up, so putting origin back removes the
    // shake completely.
    o->SetLocalPosition(origin);
    isShaking = false;
}

// ---- ParticaleUnscaledTime ----

void ParticaleUnscaledTime::Start() {
    if (auto* ps = owner()->GetComponent<engine::ParticleSystem>()) {
        particleSystem = ps->refAs<engine::ParticleSystem>();
        // Systems under this object are flagged as driven from outside, because Update advances
        // them by real time; OnDestroy clears the flag again.
        for (auto* p : owner()->GetComponentsInChildren<engine::ParticleSystem>(true)) p->externallyDriven = true;
    }
    // Sets the starting point, so the first Update simulates only the time since Start and not
    // since the program began.
    lastTime = owner()->host().realtimeSinceStartup();
}

void ParticaleUnscaledTime::Update() {
    const float now = owner()->host().realtimeSinceStartup();
    if (auto* ps = particleSystem.get()) ps->Simulate(now - lastTime, true, false);
    lastTime = now;
}

void ParticaleUnscaledTime::OnDestroy() {
    if (!owner()) return;
    for (auto* p : owner()->GetComponentsInChildren<engine::ParticleSystem>(true)) p->externallyDriven = false;
}

// ---- EffectTask ----

void EffectTask::Begin() {
    // With no delay the task runs inside this call, without waiting for an Update.
    if (duration == 0) {
        RunTask();
        return;
    }
    isRunning = true;
}

void EffectTask::Update() {
    if (!isRunning) return;
    elapsed += owner()->host().time().deltaTime;
    if (elapsed >= duration) {
        // Cleared before the task runs, so later Updates do not run it again. With a duration of 1
        // and frames of 0.4, the sum reaches 1.2 in the third Update and the task runs there.
        isRunning = false;
        RunTask();
    }
}

void EffectTask::RunTask() {
    if (taskFunc) taskFunc(owner());
}

// ---- FollowTransform ----

void FollowTransform::Follow() {
    // Copies the position only, and leaves the owner where it is when the target is gone.
    if (auto* t = target.get()) owner()->SetPosition(t->position());
}

// ---- MPBFillColor ----

int MPBFillColor::FillColorId() {
    static const int id = engine::ShaderProperty::ToId("_FillColor");
    return id;
}

int MPBFillColor::FillPhaseId() {
    static const int id = engine::ShaderProperty::ToId("_FillPhase");
    return id;
}

// The property block exists only between Awake and OnDestroy; outside that span the setters and
// ApplyPropertyBlock do nothing.
void MPBFillColor::Awake() {
    if (auto* r = owner()->GetComponent<engine::MeshRenderer>()) meshRenderer = r->refAs<engine::MeshRenderer>();
    propertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
}

void MPBFillColor::OnDestroy() {
    if (propertyBlock) propertyBlock->Clear();
    propertyBlock.reset();
}

// The SetProperty overloads only change the block; nothing reaches the renderer until
// ApplyPropertyBlock. Values stay in the block, so applying a new phase alone sends the earlier
// colour along with it.
void MPBFillColor::SetProperty(const engine::Color& c) {
    if (propertyBlock) propertyBlock->SetColor(FillColorId(), c);
}
void MPBFillColor::SetProperty(float fillPhase) {
    if (propertyBlock) propertyBlock->SetFloat(FillPhaseId(), fillPhase);
}
void MPBFillColor::SetProperty(const engine::Color& c, float fillPhase) {
    SetProperty(c);
    SetProperty(fillPhase);
}
void MPBFillColor::ApplyPropertyBlock() {
    if (auto* r = meshRenderer.get(); r && propertyBlock) r->SetPropertyBlock(*propertyBlock);
}
void MPBFillColor::ApplyPropertyBlock(const engine::Color& c) {
    SetProperty(c);
    ApplyPropertyBlock();
}
void MPBFillColor::ApplyPropertyBlock(float fillPhase) {
    SetProperty(fillPhase);
    ApplyPropertyBlock();
}
void MPBFillColor::ApplyPropertyBlock(const engine::Color& c, float fillPhase) {
    SetProperty(c, fillPhase);
    ApplyPropertyBlock();
}
void MPBFillColor::ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }

// ---- ReferenceCollector ----

void ReferenceCollector::OnAfterDeserialize() {
    // Cleared first because this can run more than once: Awake calls it again to pick up the
    // current content of data. Changes to data after that are not seen by Get until the next
    // rebuild.
    lookup_.clear();
    for (const auto& entry : data) lookup_.emplace(entry.key, entry.gameObject);  // the first of a key wins
}

void ReferenceCollector::Awake() {
    OnAfterDeserialize();
    // Destroys this component, not the object it sits on.
    if (isAutoDestroy) owner()->host().Destroy(this);
}

// An unknown key gives an empty ReferencedObject, so callers have to check the result.
ReferencedObject ReferenceCollector::Get(const std::string& key) const {
    auto it = lookup_.find(key);
    return it == lookup_.end() ? ReferencedObject{} : it->second;
}

// ---- CombineSubMesh ----

void CombineSubMesh::Awake() {
    // A negative index means none was set, and the renderer keeps its own.
    if (lightmapIndex < 0) return;
    if (auto* r = owner()->GetComponent<engine::MeshRenderer>()) r->lightmapIndex = lightmapIndex;
}

void RegisterSceneComponents() {
    using engine::ComponentRegistry;
    using engine::FieldReader;
    ComponentRegistry::Register<ShakePosition>("ShakePosition", [](ShakePosition& c, const FieldReader& f) {
        // The current value is passed as the fallback, so a field absent from the data keeps the
        // component's default.
        c.direction = f.GetVec3("direction", c.direction);
        c.duration = f.GetFloat("duration", c.duration);
        c.magnitude = f.GetFloat("magnitude", c.magnitude);
        // The curve data is created unless the field is explicitly false; in that case Shake does
        // nothing until shakeData is set from code.
        if (f.GetBool("defaultCurve", true)) c.shakeData = std::make_shared<ShakePositionData>();
    });
    ComponentRegistry::Register<EffectTask>("EffectTask", [](EffectTask& c, const FieldReader& f) {
        // Only the delay comes from data; taskFunc has to be set from code, and without it the
        // task ends quietly.
        c.duration = f.GetFloat("duration", c.duration);
    });
    ComponentRegistry::Register<CombineSubMesh>("CombineSubMesh", [](CombineSubMesh& c, const FieldReader& f) {
        c.lightmapIndex = f.GetInt("lightmapIndex", c.lightmapIndex);
    });
    ComponentRegistry::Register<ReferenceCollector>("ReferenceCollector",
                                                    [](ReferenceCollector& c, const FieldReader& f) {
                                                        c.isAutoDestroy = f.GetBool("isAutoDestroy", false);
                                                    });
    // From here on, types are registered by name alone, with no function that reads fields.
    ComponentRegistry::Register<FollowTransform>("FollowTransform");
    ComponentRegistry::Register<MPBFillColor>("MPBFillColor");
    ComponentRegistry::Register<engine::MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<AllBoxColliderGizmos>("AllBoxColliderGizmos");
    ComponentRegistry::Register<BoxColliderGizmos>("BoxColliderGizmos");
    ComponentRegistry::Register<CapsuleColliderGizmos>("CapsuleColliderGizmos");
    ComponentRegistry::Register<CubeGizmos>("CubeGizmos");
    ComponentRegistry::Register<DrawGizmosLine>("DrawGizmosLine");
    ComponentRegistry::Register<DrawGizmosSphere>("DrawGizmosSphere");
    ComponentRegistry::Register<FixABShader>("FixABShader");
    ComponentRegistry::Register<GizmosHelper>("GizmosHelper");
    ComponentRegistry::Register<SphereColliderGizmos>("SphereColliderGizmos");
}

}  // namespace ZendricCore
