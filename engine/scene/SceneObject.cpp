/*
 * Keeps a tree of objects and their components consistent while component hooks run in the middle
 * of each change. Activity flows down from SetActive, SetParent or AwakeTree to ActivateComponent,
 * and flags on each component keep Awake to one run per attachment and make OnEnable and OnDisable
 * alternate. Destruction is split into MarkDead, RunDisableHooks, RunDestroyHooks and Sweep, so
 * dead entries can linger in the lists and lookups skip them. World poses are not stored; they are
 * computed from local poses up the parent chain.
 */
#include "engine/scene/SceneObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/scene/HookCall.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

namespace {

using detail::CallHook;

}  // namespace

// ---- Component ----

Component::~Component() {
    // life_ is null on a component that was never attached, such as a fresh clone.
    if (life_) life_->alive = false;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!alive() || !owner_->activeInHierarchy() || !awoken_) return;
    // enableCalled_ changes before the hook runs, so a hook that calls SetEnabled again sees the
    // right state: SetEnabled(false) from inside OnEnable still gets its OnDisable.
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        CallHook(this, "OnEnable", [&] { OnEnable(); });
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        CallHook(this, "OnDisable", [&] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && owner_->activeInHierarchy(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The demangled text sits in a malloc buffer, so it is copied before the free. If demangling
    // fails, the mangled name is returned.
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_) {
        EngineLog::Error("StartRoutine on a component that is on no object");
        return {};
    }
    // Passing this as the owner is what lets StopAllRoutines and a deactivation find the routine
    // through StopAllOf.
    return owner_->host().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (owner_) owner_->host().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_) owner_->host().routines().StopAllOf(this);
}

// ---- SceneObject ----

// Awake on first activation, then OnEnable when enabled and not yet enabled.
void SceneObject::ActivateComponent(Component* c, const SceneObject& owner) {
    if (!c->alive()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        CallHook(c, "Awake", [&] { c->Awake(); });
    }
    // Awake may have destroyed or disabled the component, or switched the object off, so all of it
    // is checked again before OnEnable.
    if (c->alive() && c->enabled_ && owner.activeInHierarchy() && !c->enableCalled_) {
        c->enableCalled_ = true;
        CallHook(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

SceneObject::SceneObject(Host& host, std::string name)
    : host_(&host), life_(std::make_shared<Life>()), instanceId_(host.NextInstanceId()), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Marked dead first, so Refs to this object already read empty while its components and
    // children are torn down.
    life_->alive = false;
    components_.clear();
    children_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    // A root has no parent to hold it back and counts as standing under an active one.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && alive();
    // Children depend on this object only through this flag, so when it does not change the whole
    // subtree can be skipped. Switching on a child of an inactive parent changes activeSelf_ but
    // stops here and runs no hook.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may add components, so the loop walks a snapshot and leaves components_ free to grow.
    std::vector<Component*> comps = components();
    for (Component* c : comps) {
        if (!c->alive()) continue;
        if (now) {
            ActivateComponent(c, *this);
        } else {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                CallHook(c, "OnDisable", [&] { c->OnDisable(); });
            }
            host_->routines().StopAllOf(c);
        }
    }
    // Reads the member again instead of using now, because a hook above may have switched this
    // object once more.
    for (SceneObject* child : children()) child->RefreshActive(activeInHierarchy_);
}

void SceneObject::AwakeTree() {
    if (!alive() || !activeInHierarchy_) return;
    // Components already awake and enabled pass through without effect, so calling this on a
    // partly woken tree repeats no hook.
    for (Component* c : components()) ActivateComponent(c, *this);
    for (SceneObject* child : children()) child->AwakeTree();
}

void SceneObject::MarkSurviveSceneLoad() { root()->surviveSceneLoad_ = true; }

bool SceneObject::surviveSceneLoad() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->surviveSceneLoad_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (!alive() || parent == parent_) return;
    if (parent && !parent->alive()) {
        EngineLog::Error("SetParent: the new parent of '" + name_ + "' is destroyed");
        return;
    }
    // IsChildOf counts the object itself, so this also refuses making it its own parent. A cycle
    // would make the walks up parent_, such as root(), endless.
    if (parent && parent->IsChildOf(this)) {
        EngineLog::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    // The world pose is computed through the old parent chain, so it must be read before the
    // object is detached.
    const Vec3 pos = position();
    const Quat rot = rotation();
    const Vec3 lossy = lossyScale();

    std::unique_ptr<SceneObject> self;
    // Ownership passes into self and from there to the new list. If self stays empty nothing was
    // detached, and the object keeps its parent.
    host_->DetachFromParent(this, self);
    if (!self) return;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        host_->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        // Divides the old world scale by the new parent's, axis by axis: a world scale of 2 under
        // a parent scaled 4 gives a local scale of 0.5.
        localScale_ = parent ? InverseScale(lossy, parent->lossyScale()) : lossy;
    }
    // Comes last, so hooks started by the move see the new parent and the final pose.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

int SceneObject::childCount() const {
    return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](const auto& c) { return c->alive(); }));
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0) return nullptr;
    for (const auto& c : children_) {
        if (!c->alive()) continue;
        // The index counts down on alive children only: with A, a dead B and C, index 1 returns C.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        if (c->alive()) out.push_back(c.get());
    }
    return out;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->alive() && c->name_ == name) return c.get();
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* o = this;
    size_t start = 0;
    while (o && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Empty parts are skipped, so "a//b" and "/a/b/" find the same object as "a/b".
        if (!part.empty()) o = o->FindChild(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // A path without any name never leaves this object and counts as not found.
    return o == this ? nullptr : const_cast<SceneObject*>(o);
}

int SceneObject::siblingIndex() const {
    const auto siblings = parent_ ? parent_->children() : host_->RootObjects();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : host_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    // The index counts alive siblings only.
    size_t pos = 0;
    int seen = 0;
    // The target is counted after the object was taken out. Moving D to index 1 in A, dead B, C, D
    // stops after A, and the alive order becomes A, D, C. A negative index means the front, one
    // past the end means the back.
    while (pos < list.size() && seen < std::max(index, 0)) {
        if (list[pos]->alive()) ++seen;
        ++pos;
    }
    list.insert(list.begin() + static_cast<long>(pos), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

Vec3 SceneObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 SceneObject::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

void SceneObject::SetPosition(const Vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void SceneObject::SetRotation(const Quat& world) {
    // rotation() puts the parent's rotation on the left, so its inverse has to be applied from the
    // left as well.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    return rotation().Rotate(Scale(lossyScale(), local)) + position();
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undoes TransformPoint in reverse order. With an unrotated object at x = 10 scaled by 2,
    // local x = 1 maps to 12, and back through (12 - 10) / 2 to 1.
    return InverseScale(rotation().Inverse().Rotate(world - position()), lossyScale());
}

Vec3 SceneObject::TransformDirection(const Vec3& local) const { return rotation().Rotate(local); }

Vec3 SceneObject::InverseTransformDirection(const Vec3& world) const { return rotation().Inverse().Rotate(world); }

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, bool runHooks) {
    Component* raw = component.get();
    Attach(std::move(component), runHooks);
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool runHooks) {
    Component* c = component.get();
    c->owner_ = this;
    c->life_ = std::make_shared<Life>();
    // A component attached to a dead object starts out dead, so searches skip it and no hook runs.
    c->life_->alive = alive();
    c->instanceId_ = host_->NextInstanceId();
    c->awoken_ = c->started_ = c->enableCalled_ = false;
    components_.push_back(std::move(component));
    host_->RegisterComponent(c);
    if (!runHooks || !activeInHierarchy_ || !alive()) return;
    ActivateComponent(c, *this);
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) {
        if (c->alive()) out.push_back(c.get());
    }
    return out;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& payload) {
    if (!alive() || !activeInHierarchy_) return false;
    bool handled = false;
    for (Component* c : components()) {
        if (!c->alive()) continue;
        // The call stands left of the ||, so later components still get the message after one has
        // handled it.
        CallHook(c, "OnMessage", [&] { handled = c->OnMessage(method, payload) || handled; });
    }
    return handled;
}

void SceneObject::MarkDead() {
    life_->alive = false;
    for (auto& c : components_) {
        if (c->life_) c->life_->alive = false;
    }
    for (auto& child : children_) {
        // A child that is already dead had its subtree marked at that time.
        if (child->alive()) child->MarkDead();
    }
}

void SceneObject::RunDisableHooks() {
    // Goes by index and reads the size anew each round, because a hook may append to the list and
    // invalidate iterators. There is no alive check, since these hooks are meant for components
    // already marked dead; enableCalled_ decides.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            CallHook(c, "OnDisable", [&] { c->OnDisable(); });
        }
        host_->routines().StopAllOf(c);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDisableHooks();
    activeInHierarchy_ = false;
}

void SceneObject::RunDestroyHooks() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // OnDestroy pairs with Awake, so a component that never woke gets none, and destroyCalled_
        // prevents a second call.
        if (c->awoken_ && !c->destroyCalled_) {
            c->destroyCalled_ = true;
            CallHook(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

void SceneObject::Sweep() {
    std::erase_if(components_, [](const auto& c) { return !c->alive(); });
    // Freeing a dead child frees its whole subtree with it. Living children are not descended
    // into.
    std::erase_if(children_, [](const auto& c) { return !c->alive(); });
}

}  // namespace engine
