/*
 * Creates, finds, changes and destroys scene objects, giving the bodies for the header's static
 * helpers. The named and tagged searches hand a small test to the header's walk templates, and a
 * null result doubles as their "not found" value. The per-axis pose setters share one routine that
 * reads a whole vector, replaces one component and writes it back. Destruction goes through the
 * host that owns the object, and clearing an object's children is put off to a frame-end callback.
 * No state is kept here between calls.
 */
#include "framework/util/engineutil/EngineObjectUtil.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/media/Render.h"
#include "engine/media/RendererLook.h"
#include "engine/scene/ForcedCrash.h"
#include "engine/scene/Layers.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

namespace detail {
// Serves the header's component lookups, which put this name into their "Component is null"
// message.
std::string ShortTypeName(const std::type_info& type) { return PlainClassName(type); }
// The finders write to the engine's log directly, not through the framework's switchable logger.
void EngineError(const std::string& text) { engine::EngineLog::Error(text); }
}  // namespace detail

void EngineObjectUtil::DestroySafe(engine::SceneObject* object, float delaySeconds) {
    if (!object || !object->alive()) return;
    object->host().Destroy(object, delaySeconds);
}

// Removes only the component; the object carrying it stays. The host is reached through the owner,
// so the alive test has to come before that access.
void EngineObjectUtil::DestroySafe(engine::Component* component) {
    if (!component || !component->alive()) return;
    component->owner()->host().Destroy(component);
}

engine::SpriteRenderer* EngineObjectUtil::CreateSpriteObject(std::shared_ptr<const engine::Sprite> sprite,
                                                             int sortingOrder) {
    if (!sprite) {
        detail::EngineError("[EngineObjectUtil]CreateSpriteObject without a sprite");
        return nullptr;
    }
    // The name is read here, while the pointer is still held: the move two lines below leaves it
    // empty.
    engine::SceneObject* object = engine::Host::Current().CreateObject(sprite->name());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    // The order goes into a RendererLook added beside the sprite renderer, so code that changes it
    // later must look there.
    object->AddComponent<engine::RendererLook>()->sortingOrder = sortingOrder;
    return renderer;
}

// Declared [[noreturn]], so the engine call must not come back: returning from here would be
// undefined behaviour.
void EngineObjectUtil::ForceAbort() { engine::ForceCrashByAbort(); }

// The alive test runs again at each recursion, so a dead node hides its whole subtree from the
// search. The first match ends the walk and is passed straight up through the callers.
engine::SceneObject* EngineObjectUtil::FindInChildren(engine::SceneObject* start, std::string_view name) {
    if (!start || !start->alive()) return nullptr;
    if (start->name() == name) return start;
    for (engine::SceneObject* child : start->children()) {
        if (engine::SceneObject* found = FindInChildren(child, name)) return found;
    }
    return nullptr;
}

void EngineObjectUtil::CollectByNames(const std::vector<std::string>& names, engine::SceneObject* node,
                                      std::vector<engine::SceneObject*>& found) {
    if (!node) return;
    // The whole recursion shares one result vector, and its size is what gets compared with the
    // number of names. Entries already in it on entry count too, so pass an empty vector. With two
    // names, the node that brings the size to two is appended and its children are not visited.
    if (std::find(names.begin(), names.end(), node->name()) != names.end()) found.push_back(node);
    if (found.size() != names.size()) {
        for (engine::SceneObject* child : node->children()) CollectByNames(names, child, found);
    }
}

// The name is resolved once here; the recursion then runs in the overload that takes a number.
void HierarchyUtil::SetLayer(engine::SceneObject* root, std::string_view layerName) {
    SetLayer(root, engine::Layers::NameToLayer(layerName));
}

void HierarchyUtil::SetLayer(engine::SceneObject* root, int layer) {
    // An inactive object ends the descent, so it and everything below it keep their old layers. A
    // root under an inactive parent changes nothing at all.
    if (!root || !root->activeInHierarchy()) return;
    // Takes a layer number, not a bit mask such as LayerUtil::GetMask returns.
    root->SetLayer(layer);
    for (engine::SceneObject* child : root->children()) SetLayer(child, layer);
}

void HierarchyUtil::DestroyChildren(engine::SceneObject* object) {
    if (!object) return;
    // A snapshot of the children as they are now: objects added under the parent after this call
    // are not in it and survive the frame end. Refs are stored because the list is used later,
    // inside the callback.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (engine::SceneObject* child : object->children()) children.push_back(child->ref());
    // Without children no callback is registered.
    if (children.empty()) return;
    engine::Host& host = object->host();
    // The callback removes itself once it has run; its id is known only after
    // it is added, and the host runs a copy of it, so the copies share the id.
    auto callbackId = std::make_shared<int>(0);
    *callbackId = host.AddFrameCallback(engine::FramePhase::EndOfFrame,
                                        [&host, children = std::move(children), callbackId] {
                                            for (const auto& child : children) host.Destroy(child.get());
                                            host.RemoveCallback(*callbackId);
                                        });
}

// Tests the root first, then level by level, so the root itself may be returned. A null root also
// ends in the logged error, with an empty root name.
engine::SceneObject* TransformUtil::FindChildWithTag(engine::SceneObject* root, const std::string& tag) {
    auto test = [](engine::SceneObject* t, const std::string& want) -> engine::SceneObject* {
        return t->tag() == want ? t : nullptr;
    };
    engine::SceneObject* found = FindBreadthFirst<std::string, engine::SceneObject*>(root, test, tag, nullptr);
    if (!found) detail::EngineError("Cann't find child transform " + tag + " in " + (root ? root->name() : ""));
    return found;
}

namespace {
engine::SceneObject* ByName(engine::SceneObject* t, const std::string& want) { return t->name() == want ? t : nullptr; }
}  // namespace

// Returns the match nearest the root. If the root has children A and X, and A holds another X,
// this gives the direct child X, while FindChildDFS gives the one under A.
engine::SceneObject* TransformUtil::FindChildBFS(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* found = FindBreadthFirst<std::string, engine::SceneObject*>(root, ByName, name, nullptr);
    if (!found) detail::EngineError("Cann't find child transform " + name + " in " + (root ? root->name() : ""));
    return found;
}

engine::SceneObject* TransformUtil::FindChildDFS(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* found = FindDepthFirst<std::string, engine::SceneObject*>(root, ByName, name, nullptr);
    if (!found) detail::EngineError("Cann't find child transform " + name + " in " + (root ? root->name() : ""));
    return found;
}

// Tests a child, then everything below it, before moving to the next sibling. Unlike FindChildBFS
// and FindChildDFS it logs nothing when no match exists.
engine::SceneObject* TransformUtil::FindDescendant(engine::SceneObject* root, const std::string& name,
                                                   bool includeInactive) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (!includeInactive && !root->activeSelf()) continue;
        if (child->name() == name) return child;
        if (engine::SceneObject* found = FindDescendant(child, name, true)) return found;
    }
    return nullptr;
}

// Sets the pose relative to the parent, so the object ends up at its parent's origin. The pointer
// must not be null; this holds for the pose setters below as well.
void TransformUtil::ResetLocal(engine::SceneObject* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quat::Identity());
}

void TransformUtil::SetPositionAndRotation(engine::SceneObject* t, const engine::Vec3& p, const engine::Quat& r) {
    t->SetPosition(p);
    t->SetRotation(r);
}

namespace {
// Axis 0 is x, 1 is y and any other value is z. With a position of (1, 2, 3), axis 1 and value 9,
// the vector written back is (1, 9, 3).
template <typename Get, typename Set>
void SetAxis(engine::SceneObject* t, int axis, float v, Get get, Set set) {
    engine::Vec3 vec = get(t);
    (axis == 0 ? vec.x : axis == 1 ? vec.y : vec.z) = v;
    set(t, vec);
}
auto WorldPos = [](engine::SceneObject* t) { return t->position(); };
auto SetWorldPos = [](engine::SceneObject* t, const engine::Vec3& v) { t->SetPosition(v); };
auto LocalPos = [](engine::SceneObject* t) { return t->localPosition(); };
auto SetLocalPos = [](engine::SceneObject* t, const engine::Vec3& v) { t->SetLocalPosition(v); };
auto LocalScale = [](engine::SceneObject* t) { return t->localScale(); };
auto SetLocalScaleV = [](engine::SceneObject* t, const engine::Vec3& v) { t->SetLocalScale(v); };
// The Euler pairs turn the whole rotation into three angles and build a new rotation from them, so
// the two untouched angles are the ones ToEuler reports, not those a caller set earlier.
auto LocalEuler = [](engine::SceneObject* t) { return t->localRotation().ToEuler(); };
auto SetLocalEuler = [](engine::SceneObject* t, const engine::Vec3& v) { t->SetLocalRotation(engine::Quat::FromEuler(v)); };
auto WorldEuler = [](engine::SceneObject* t) { return t->rotation().ToEuler(); };
auto SetWorldEuler = [](engine::SceneObject* t, const engine::Vec3& v) { t->SetRotation(engine::Quat::FromEuler(v)); };
}  // namespace

// Adds or takes off full turns until the angle fits: -30 gives 330, 370 gives 10, and 720 stops at
// 360 because the upper bound is inclusive.
float TransformUtil::NormalizeAngle(float d) {
    while (d < 0) d += 360.0f;
    while (d > 360.0f) d -= 360.0f;
    return d;
}

void TransformUtil::SetPositionX(engine::SceneObject* t, float v) { SetAxis(t, 0, v, WorldPos, SetWorldPos); }
void TransformUtil::SetPositionY(engine::SceneObject* t, float v) { SetAxis(t, 1, v, WorldPos, SetWorldPos); }
void TransformUtil::SetPositionZ(engine::SceneObject* t, float v) { SetAxis(t, 2, v, WorldPos, SetWorldPos); }
void TransformUtil::SetLocalPositionX(engine::SceneObject* t, float v) { SetAxis(t, 0, v, LocalPos, SetLocalPos); }
void TransformUtil::SetLocalPositionY(engine::SceneObject* t, float v) { SetAxis(t, 1, v, LocalPos, SetLocalPos); }
void TransformUtil::SetLocalPositionZ(engine::SceneObject* t, float v) { SetAxis(t, 2, v, LocalPos, SetLocalPos); }
void TransformUtil::SetLocalScaleX(engine::SceneObject* t, float v) { SetAxis(t, 0, v, LocalScale, SetLocalScaleV); }
void TransformUtil::SetLocalScaleY(engine::SceneObject* t, float v) { SetAxis(t, 1, v, LocalScale, SetLocalScaleV); }
void TransformUtil::SetLocalScaleZ(engine::SceneObject* t, float v) { SetAxis(t, 2, v, LocalScale, SetLocalScaleV); }
// Only the new angle is normalised, so -90 is stored as 270; the other two go back as they were
// read.
void TransformUtil::SetLocalEulerAnglesX(engine::SceneObject* t, float v) {
    SetAxis(t, 0, NormalizeAngle(v), LocalEuler, SetLocalEuler);
}
void TransformUtil::SetLocalEulerAnglesY(engine::SceneObject* t, float v) {
    SetAxis(t, 1, NormalizeAngle(v), LocalEuler, SetLocalEuler);
}
void TransformUtil::SetLocalEulerAnglesZ(engine::SceneObject* t, float v) {
    SetAxis(t, 2, NormalizeAngle(v), LocalEuler, SetLocalEuler);
}
void TransformUtil::SetEulerAnglesX(engine::SceneObject* t, float v) { SetAxis(t, 0, v, WorldEuler, SetWorldEuler); }
void TransformUtil::SetEulerAnglesY(engine::SceneObject* t, float v) { SetAxis(t, 1, v, WorldEuler, SetWorldEuler); }
void TransformUtil::SetEulerAnglesZ(engine::SceneObject* t, float v) { SetAxis(t, 2, v, WorldEuler, SetWorldEuler); }

// Writes to active MeshRenderer components only. A null object is returned unchanged, so a chain
// of calls can go on.
engine::SceneObject* EngineObjectExtensions::SetSortingLayerName(engine::SceneObject* o, const std::string& layer) {
    if (o)
        for (auto* r : o->GetComponentsInChildren<engine::MeshRenderer>(false)) r->sortingLayerName = layer;
    return o;
}

engine::SceneObject* EngineObjectExtensions::SetSortingOrder(engine::SceneObject* o, int order) {
    if (o)
        for (auto* r : o->GetComponentsInChildren<engine::MeshRenderer>(false)) r->sortingOrder = order;
    return o;
}

}  // namespace ZendricCore
