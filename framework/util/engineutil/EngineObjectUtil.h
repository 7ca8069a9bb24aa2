#pragma once
// Helpers over scene objects: safe destruction, searches by name, sprite and
// primitive objects, re-parenting, layers, pose setters and chainable
// operations. A destroyed object counts as nothing: searches never report one
// as found.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/media/Audio.h"
#include "engine/media/PrimitiveMesh.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

namespace detail {
std::string ShortTypeName(const std::type_info& type);
void EngineError(const std::string& text);
}  // namespace detail

class EngineObjectUtil {
public:
    // Destroys an alive object at the end of the frame (or after the delay); nothing for a dead one.
    static void DestroySafe(engine::SceneObject* object, float delaySeconds = 0);
    static void DestroySafe(engine::Component* component);
    static bool CompareTag(const engine::SceneObject* object, std::string_view tag) {
        return object && object->tag() == tag;
    }
    static void SetDontDestroy(engine::SceneObject* object) {
        if (object) object->MarkSurviveSceneLoad();
    }
    static int GetInstanceId(const engine::SceneObject* object) { return object ? object->instanceId() : 0; }
    static int GetHash(const engine::SceneObject* object) { return object ? object->instanceId() : 0; }
    // The start object when it has the name, else the first match below it, depth first; activity ignored.
    static engine::SceneObject* FindInChildren(engine::SceneObject* start, std::string_view name);
    // Pre-order: appends matching nodes; stops descending once as many were found as names.
    static void CollectByNames(const std::vector<std::string>& names, engine::SceneObject* node,
                               std::vector<engine::SceneObject*>& found);
    // A new root object named after the sprite, drawing it at the sorting order
    // (kept by the object's RendererLook); its sprite renderer. No sprite: nothing
    // is made, an error is logged and the result is null.
    static engine::SpriteRenderer* CreateSpriteObject(std::shared_ptr<const engine::Sprite> sprite, int sortingOrder);
    // The engine's built-in shape of the kind, a new root object.
    static engine::SceneObject* CreatePrimitive(engine::PrimitiveKind kind) {
        return engine::CreatePrimitive(engine::Host::Current(), kind);
    }
    // Ends the process at once by the engine's forced crash of the abort kind.
    [[noreturn]] static void ForceAbort();
    template <typename T>
    static T* GetOrAddComponent(engine::SceneObject* object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
    static engine::SceneObject* Instantiate(const engine::SceneObject& source, engine::SceneObject* parent = nullptr) {
        return source.host().Instantiate(source, parent);
    }
    // The playback position in seconds: samples played over the clip's sample frequency.
    static double GetAudioTime(const engine::AudioSource& source) {
        const auto& clip = source.clip();
        if (!clip || clip->frequency() <= 0) return 0;
        return static_cast<double>(source.timeSamples()) / clip->frequency();
    }
};

class HierarchyUtil {
public:
    // Re-parents under an alive parent; a dead or absent parent leaves the child where it is.
    static void SetParent(engine::SceneObject* child, engine::SceneObject* parent, bool keepWorldPosition) {
        if (!child || !parent || !parent->alive()) return;
        child->SetParent(parent, keepWorldPosition);
    }
    // Every active object of the tree gets the layer of the name (or the number given).
    static void SetLayer(engine::SceneObject* root, std::string_view layerName);
    static void SetLayer(engine::SceneObject* root, int layerMask);
    // Destroys every direct child at the end of the frame (of the next frame
    // when asked between frames or at a frame's end); until then the children
    // stay alive and counted, so a caller that refills the object in the same
    // frame sees old and new children side by side.
    static void DestroyChildren(engine::SceneObject* object);
    template <typename T>
    static T* GetOrAddComponent(engine::SceneObject* object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
};

class TransformUtil {
public:
    // Breadth first: the root, then each level in child order.
    template <typename Arg, typename Result, typename Test>
    static Result FindBreadthFirst(engine::SceneObject* root, Test&& test, const Arg& arg, Result notFound) {
        if (!root) return notFound;
        Result r = test(root, arg);
        if (r != notFound) return r;
        std::deque<engine::SceneObject*> queue{root};
        while (!queue.empty()) {
            engine::SceneObject* node = queue.front();
            queue.pop_front();
            for (engine::SceneObject* child : node->children()) {
                Result cr = test(child, arg);
                if (cr != notFound) return cr;
                queue.push_back(child);
            }
        }
        return notFound;
    }
    // Depth first, pre-order in child order.
    template <typename Arg, typename Result, typename Test>
    static Result FindDepthFirst(engine::SceneObject* root, Test&& test, const Arg& arg, Result notFound) {
        if (!root) return notFound;
        std::vector<engine::SceneObject*> stack{root};
        while (!stack.empty()) {
            engine::SceneObject* node = stack.back();
            stack.pop_back();
            Result r = test(node, arg);
            if (r != notFound) return r;
            auto children = node->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
        return notFound;
    }

    static engine::SceneObject* FindChildWithTag(engine::SceneObject* root, const std::string& tag);
    static engine::SceneObject* FindChildBFS(engine::SceneObject* root, const std::string& name);
    static engine::SceneObject* FindChildDFS(engine::SceneObject* root, const std::string& name);
    template <typename T>
    static T* FindChildBFS(engine::SceneObject* root, const std::string& name) {
        return ComponentOf<T>(FindChildBFS(root, name));
    }
    template <typename T>
    static T* FindChildDFS(engine::SceneObject* root, const std::string& name) {
        return ComponentOf<T>(FindChildDFS(root, name));
    }
    template <typename T>
    static T* GetComponentAtPath(engine::SceneObject* root, const std::string& path, bool log) {
        engine::SceneObject* node = root ? root->Find(path) : nullptr;
        if (!node) {
            if (log) detail::EngineError("Transform is null, name = " + path);
            return nullptr;
        }
        T* c = node->GetComponent<T>();
        if (!c && log) detail::EngineError("Component is null, type = " + detail::ShortTypeName(typeid(T)));
        return c;
    }
    // A descendant by name, never the root; the active test applies only at the first level.
    static engine::SceneObject* FindDescendant(engine::SceneObject* root, const std::string& name, bool includeInactive);
    // Post-order: a parent's component follows those of its descendants.
    template <typename T>
    static void CollectComponents(engine::SceneObject* node, bool includeInactive, std::vector<T*>& list) {
        if (!node || (!includeInactive && !node->activeSelf())) return;
        for (engine::SceneObject* child : node->children()) CollectComponents<T>(child, includeInactive, list);
        if (T* c = node->GetComponent<T>()) list.push_back(c);
    }
    template <typename T>
    static std::vector<T*> GetComponentsInChildren(engine::SceneObject* root, bool ownWalk, bool includeInactive) {
        if (!root) return {};
        if (!ownWalk) return root->GetComponentsInChildren<T>(includeInactive);
        std::vector<T*> out;
        CollectComponents<T>(root, includeInactive, out);
        return out;
    }
    template <typename T>
    static T* GetComponentInSelfOrParents(engine::SceneObject* node) {
        for (engine::SceneObject* o = node; o; o = o->parent()) {
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    static void ResetLocal(engine::SceneObject* t);
    static void SetPositionAndRotation(engine::SceneObject* t, const engine::Vec3& position, const engine::Quat& rotation);

    static void SetPositionX(engine::SceneObject* t, float v);
    static void SetPositionY(engine::SceneObject* t, float v);
    static void SetPositionZ(engine::SceneObject* t, float v);
    static void SetLocalPositionX(engine::SceneObject* t, float v);
    static void SetLocalPositionY(engine::SceneObject* t, float v);
    static void SetLocalPositionZ(engine::SceneObject* t, float v);
    static void SetLocalScaleX(engine::SceneObject* t, float v);
    static void SetLocalScaleY(engine::SceneObject* t, float v);
    static void SetLocalScaleZ(engine::SceneObject* t, float v);
    // Local Euler setters bring the angle into 0..360 (360 stays 360); world ones pass it as given.
    static void SetLocalEulerAnglesX(engine::SceneObject* t, float v);
    static void SetLocalEulerAnglesY(engine::SceneObject* t, float v);
    static void SetLocalEulerAnglesZ(engine::SceneObject* t, float v);
    static void SetEulerAnglesX(engine::SceneObject* t, float v);
    static void SetEulerAnglesY(engine::SceneObject* t, float v);
    static void SetEulerAnglesZ(engine::SceneObject* t, float v);
    static float NormalizeAngle(float degrees);

private:
    template <typename T>
    static T* ComponentOf(engine::SceneObject* node) {
        if (!node) return nullptr;
        T* c = node->GetComponent<T>();
        if (!c) detail::EngineError("Component is null, type = " + detail::ShortTypeName(typeid(T)));
        return c;
    }
};

// Chainable setters on a component's object; each returns the same component.
struct ComponentExtensions {
    template <typename C>
    static C* SetPosition(C* c, const engine::Vec3& p) {
        c->owner()->SetPosition(p);
        return c;
    }
    template <typename C>
    static C* SetLocalPosition(C* c, const engine::Vec3& p) {
        c->owner()->SetLocalPosition(p);
        return c;
    }
    template <typename C>
    static C* SetLocalScale(C* c, const engine::Vec3& s) {
        c->owner()->SetLocalScale(s);
        return c;
    }
    template <typename C>
    static C* SetLocalScale(C* c, float s) {
        c->owner()->SetLocalScale({s, s, s});
        return c;
    }
    template <typename C>
    static C* SetRotation(C* c, const engine::Quat& r) {
        c->owner()->SetRotation(r);
        return c;
    }
    template <typename C>
    static C* SetLocalRotation(C* c, const engine::Quat& r) {
        c->owner()->SetLocalRotation(r);
        return c;
    }
    template <typename C>
    static C* SetPositionAndRotation(C* c, const engine::Vec3& p, const engine::Quat& r) {
        TransformUtil::SetPositionAndRotation(c->owner(), p, r);
        return c;
    }
    template <typename C>
    static C* SetParent(C* c, engine::SceneObject* parent, bool keepWorldPosition) {
        c->owner()->SetParent(parent, keepWorldPosition);
        return c;
    }
    template <typename C>
    static C* SetAsFirstSibling(C* c) {
        c->owner()->SetAsFirstSibling();
        return c;
    }
    template <typename C>
    static C* SetAsLastSibling(C* c) {
        c->owner()->SetAsLastSibling();
        return c;
    }
    template <typename C>
    static C* SetSiblingIndex(C* c, int index) {
        c->owner()->SetSiblingIndex(index);
        return c;
    }
};

// Chainable operations on a scene object.
struct EngineObjectExtensions {
    static engine::SceneObject* Show(engine::SceneObject* o) {
        if (o) o->SetActive(true);
        return o;
    }
    static engine::SceneObject* Hide(engine::SceneObject* o) {
        if (o) o->SetActive(false);
        return o;
    }
    static engine::SceneObject* SetName(engine::SceneObject* o, std::string name) {
        if (o) o->SetName(std::move(name));
        return o;
    }
    static engine::SceneObject* SetLayerRecursive(engine::SceneObject* o, std::string_view layer) {
        HierarchyUtil::SetLayer(o, layer);
        return o;
    }
    // Every mesh renderer under the object (inactive ones left out) gets the
    // sorting layer or the sorting order.
    static engine::SceneObject* SetSortingLayerName(engine::SceneObject* o, const std::string& layer);
    static engine::SceneObject* SetSortingOrder(engine::SceneObject* o, int order);
    static void DestroyAfter(engine::SceneObject* o, float delay) { EngineObjectUtil::DestroySafe(o, delay); }
};

}  // namespace ZendricCore
