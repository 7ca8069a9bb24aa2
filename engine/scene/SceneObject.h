#pragma once
// Scene objects and their components.
//
// The host owns the root objects; an object owns its children and its
// components. Destroying an object marks it and everything under it dead at
// once (every Ref to them reads empty and searches skip them), runs the disable
// and destroy hooks, and frees the memory at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Host;
class SceneObject;

class Component {
public:
    virtual ~Component();

    SceneObject* owner() const { return owner_; }
    bool alive() const { return life_ && life_->alive; }
    Ref<Component> ref() const { return Ref<Component>(life_, const_cast<Component*>(this)); }
    template <typename T>
    Ref<T> refAs() const {
        return RefCast<T>(ref());
    }
    int instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, alive and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Demangled class name, for logs.
    std::string TypeName() const;

    // Routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A copy for object cloning; components that cannot be copied return nothing.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Hooks, called by the host in its fixed order: Awake when the component first
    // is on an active object; OnEnable/OnDisable as it becomes active and enabled or
    // stops being so; Start before its first update; FixedUpdate, Update and
    // LateUpdate once per fixed step or frame; OnGUI once a frame after
    // LateUpdate while the host has an immediate-mode GUI (Host::SetGuiPass);
    // OnDestroy when it is destroyed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A message sent by name to the object (native callbacks arrive this way).
    // Returns whether this component handles the method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*payload*/) { return false; }

protected:
    Component() = default;
    // Copies the settings only; the copy belongs to no object until attached.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class Host;

    SceneObject* owner_ = nullptr;
    std::shared_ptr<Life> life_;
    int instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
};

// Gives a component class a Clone that copies it.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

class SceneObject {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Host& host() const { return *host_; }
    Ref<SceneObject> ref() const { return Ref<SceneObject>(life_, const_cast<SceneObject*>(this)); }
    bool alive() const { return life_->alive; }
    int instanceId() const { return instanceId_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives scene loads; applies to the object's root.
    void MarkSurviveSceneLoad();
    bool surviveSceneLoad() const;

    // Hierarchy
    SceneObject* parent() const { return parent_; }
    // keepWorld keeps the world pose; otherwise the local pose is kept. A null parent makes it a root.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    SceneObject* root();
    int childCount() const;
    SceneObject* GetChild(int index) const;  // alive children only, in order
    std::vector<SceneObject*> children() const;
    SceneObject* FindChild(std::string_view name) const;  // direct child
    SceneObject* Find(std::string_view path) const;       // "a/b/c" below this object
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject* ancestor) const;  // itself counts

    // Pose
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quat& q) { localRotation_ = q; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    // Components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), true);
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component, bool runHooks = true);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (!child->alive()) continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    std::vector<Component*> components() const;

    // Calls OnMessage(method, payload) of every active component; returns whether one handled it.
    bool SendMessage(std::string_view method, const std::string& payload);

    // Runs Awake and OnEnable of components attached without hooks (clones, templates), depth first.
    void AwakeTree();

private:
    friend class Host;
    friend class Component;

    SceneObject(Host& host, std::string name);

    void Attach(std::unique_ptr<Component> component, bool runHooks);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) {
            if (child->alive()) child->CollectInChildren<T>(out, includeInactive);
        }
    }
    static void ActivateComponent(Component* c, const SceneObject& owner);
    void RefreshActive(bool parentActive);
    void MarkDead();
    void RunDisableHooks();
    void RunDestroyHooks();
    void Sweep();  // frees dead children and components

    Host* host_;
    std::shared_ptr<Life> life_;
    int instanceId_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool surviveSceneLoad_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
