/*
 * Converts positions by way of UI-root space: parent-local points go through the object's parent,
 * world points through CameraMgr, and the longer conversions chain the two. The setters compute a
 * parent-local point and assign it, so their result depends on the parent the object has at that
 * moment. Rectangles and clamping are worked out in root space, which lets objects under different
 * parents be compared. The wrapper functions build on this to show an engine object in a graph,
 * place it and take it out again.
 */
#include "game/ui/UIPositionHelper.h"

#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp::UIPositionHelper {

namespace {
// What the UI's pixels are in world units of 100 pixels.
constexpr float kPixelsPerWorldUnit = 100;
}  // namespace

// xy() is already in the parent's space, so the conversion starts from the parent and not from the
// object itself.
engine::Vec2 GetRootPosition(const engine::GuiObject* object) {
    return object ? LocalToRootPosition(object, object->xy()) : engine::Vec2{};
}

engine::Vec2 LocalToRootPosition(const engine::GuiObject* object, engine::Vec2 point) {
    if (!object) return {};
    const engine::GuiComponent* parent = object->parent();
    return parent ? parent->LocalToRoot(point) : point;
}

engine::Vec2 RootToParentLocal(const engine::GuiObject* object, engine::Vec2 rootPoint) {
    if (!object) return {};
    const engine::GuiComponent* parent = object->parent();
    return parent ? parent->RootToLocal(rootPoint) : rootPoint;
}

void SetRootPosition(engine::GuiObject* object, engine::Vec2 rootPoint) {
    if (object) object->SetPosition(RootToParentLocal(object, rootPoint));
}

engine::Vec2 WorldToLocalPosition(const engine::GuiObject* object, const engine::Vec3& world) {
    if (!object) return {};
    return RootToParentLocal(object, CameraMgr::Instance().WorldToUIPoint(world));
}

void SetWorldPosition(engine::GuiObject* object, const engine::Vec3& world) {
    if (object) object->SetPosition(WorldToLocalPosition(object, world));
}

engine::Vec3 UIToWorldPosition(const engine::GuiObject* object, engine::Vec2 point) {
    if (!object) return {};
    return CameraMgr::Instance().UIToWorldPoint(LocalToRootPosition(object, point));
}

engine::Vec2 WorldToRootPosition(const engine::SceneObject* transform) {
    return transform ? CameraMgr::Instance().WorldToUIPoint(transform->position()) : engine::Vec2{};
}

void SetTransformFromRoot(engine::SceneObject* transform, engine::Vec2 rootPoint) {
    if (transform) transform->SetPosition(CameraMgr::Instance().UIToWorldPoint(rootPoint));
}

engine::Vec2 GetAnchorPivot(const engine::GuiObject* object) {
    return object && object->pivotAsAnchor() ? object->pivot() : engine::Vec2{};
}

// Root position is the anchor point, so the offset leads from there to the centre. For a size of
// 200 x 100, pivot (0, 0) gives (100, 50) and pivot (0.5, 0.5) gives (0, 0).
UIRect GetRootRect(const engine::GuiObject* object) {
    if (!object) return {};
    const engine::Vec2 size{object->actualWidth(), object->actualHeight()};
    const engine::Vec2 pivot = GetAnchorPivot(object);
    const engine::Vec2 offset{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    const engine::Vec2 origin = object->parent() ? GetRootPosition(object) : engine::Vec2{};
    return {origin + offset, size};
}

// With bounds from 0 to 1000, an object spanning -20 to 180 shifts by +20. One spanning -50 to
// 1250 gets +50 and -250, so it shifts by -200 and ends at -250 to 1050.
void ClampInside(engine::GuiObject* object, const engine::GuiObject* bounds) {
    if (!object || !bounds) return;
    const UIRect rect = GetRootRect(object);
    const UIRect limit = GetRootRect(bounds);
    engine::Vec2 shift;
    if (rect.left() < limit.left()) shift.x += limit.left() - rect.left();
    if (rect.right() > limit.right()) shift.x -= rect.right() - limit.right();
    if (rect.top() < limit.top()) shift.y += limit.top() - rect.top();
    if (rect.bottom() > limit.bottom()) shift.y -= rect.bottom() - limit.bottom();
    // The shift is measured in root units, so it is added to the root position and converted back;
    // adding it to xy() would go wrong under a scaled parent.
    SetRootPosition(object, GetRootPosition(object) + shift);
}

// The scale is multiplied on every call and unwrapping does not undo it: an object wrapped,
// unwrapped and wrapped again goes from 1 to 10000 unless its scale is reset in between.
engine::GuiGraph* MakeWrapper(engine::SceneObject* object) {
    if (!object) return nullptr;
    object->SetLocalScale(object->localScale() * kPixelsPerWorldUnit);
    auto* graph = engine::GuiStage::Instance().Create<engine::GuiGraph>();
    graph->SetNativeObject(object);
    return graph;
}

engine::GuiGraph* WrapEngineObject(engine::SceneObject* object, ZendricCore::UILayer layer) {
    engine::GuiGraph* graph = MakeWrapper(object);
    if (!graph) return nullptr;
    graph->SetPivot(0.5f, 0.5f, true);
    engine::GuiStage::Instance().root().AddChild(graph);
    // Without a UI manager the graph simply stays directly under the root.
    if (ZendricCore::UIMgr* uiMgr = ZendricCore::UIMgr::Instance()) {
        uiMgr->SetGObjectUILayer(layer, std::vector<engine::GuiObject*>{graph});
    }
    // Placed last, because the position is converted into the space of the graph's current parent,
    // which the layer move may have changed.
    SetWorldPosition(graph, object->position());
    return graph;
}

// The object is taken out before the graph is disposed, and from then on the caller has to place
// or destroy it.
engine::SceneObject* UnwrapEngineObject(engine::GuiGraph* graph) {
    if (!graph) return nullptr;
    engine::SceneObject* object = graph->TakeNativeObject();
    graph->Dispose();
    return object;
}

// The cast gives null both for an empty reference and for an object that is no graph, so one test
// covers both.
void DestroyWrapped(const engine::Ref<engine::GuiObject>& wrapper) {
    auto* graph = dynamic_cast<engine::GuiGraph*>(wrapper.get());
    if (!graph) return;
    if (engine::SceneObject* object = UnwrapEngineObject(graph)) object->host().Destroy(object);
}

}  // namespace ProjectApp::UIPositionHelper
