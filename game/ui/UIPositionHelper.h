#pragma once
// Positions of UI objects in their parent's space, in UI-root space and in the
// 3D world, and engine objects shown inside the UI.
//
// An object's position is its parent-local point (its top-left corner, or its
// pivot when the pivot is its anchor). Root points are in the UI root's space
// (origin top-left, y down, design units); an object without a parent is taken
// to sit in root space already. World positions are those the main camera
// sees; the conversions go through CameraMgr (WorldToUIPoint, UIToWorldPoint),
// so a world object and a UI object placed over it stay together while neither
// moves. Without a main camera every world conversion reads the origin.
//
// In this toolkit an engine object is shown inside the UI by a graph that
// holds it (GuiGraph::SetNativeObject): that graph is the wrapper. The UI
// works in pixels and the world in units of 100 pixels, hence the scale of 100
// a wrapped object gets.
//
// Null objects give neutral values (the origin, an empty rectangle) and change
// nothing. Main thread only.

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/UIDefine.h"
#include "game/ui/UIRect.h"

namespace ProjectApp::UIPositionHelper {

// The object's position in root space.
engine::Vec2 GetRootPosition(const engine::GuiObject* object);
// A point of the object's parent-local space in root space.
engine::Vec2 LocalToRootPosition(const engine::GuiObject* object, engine::Vec2 point);
// A root point in the object's parent-local space.
engine::Vec2 RootToParentLocal(const engine::GuiObject* object, engine::Vec2 rootPoint);
// Moves the object so that its position is the root point.
void SetRootPosition(engine::GuiObject* object, engine::Vec2 rootPoint);

// The screen point of a world position, in the object's parent-local space.
engine::Vec2 WorldToLocalPosition(const engine::GuiObject* object, const engine::Vec3& world);
// Moves the object onto the screen point of the world position.
void SetWorldPosition(engine::GuiObject* object, const engine::Vec3& world);
// The world point (depth 0) under a point of the object's parent-local space.
engine::Vec3 UIToWorldPosition(const engine::GuiObject* object, engine::Vec2 point);
// The root point over an engine object's world position.
engine::Vec2 WorldToRootPosition(const engine::SceneObject* transform);
// Puts an engine object at the world position under a root point.
void SetTransformFromRoot(engine::SceneObject* transform, engine::Vec2 rootPoint);

// The object's pivot when the pivot is its anchor, else (0, 0).
engine::Vec2 GetAnchorPivot(const engine::GuiObject* object);
// The object's rectangle in root space: its actual (scaled) size, centred at
// its root position plus ((0.5, 0.5) - anchor pivot) x size; for an object
// without parent the position does not count.
UIRect GetRootRect(const engine::GuiObject* object);
// Shifts the object so that its root rectangle lies inside the bounds
// object's. Each edge's correction is measured on the rectangle as it was
// before any correction and the corrections add up, so an object wider than
// the bounds ends between the two corrections.
void ClampInside(engine::GuiObject* object, const engine::GuiObject* bounds);

// Multiplies the engine object's local scale by 100 and returns a new graph
// that shows it. The graph belongs to the stage until the caller places or
// disposes it; it does not own the engine object.
engine::GuiGraph* MakeWrapper(engine::SceneObject* object);
// The wrapper of the engine object with pivot (0.5, 0.5) as its anchor, added
// to the UI root, moved to the layer's container (UIMgr::SetGObjectUILayer)
// and placed at the screen point of the object's world position. Null for a
// null object.
engine::GuiGraph* WrapEngineObject(engine::SceneObject* object, ZendricCore::UILayer layer);
// Takes the engine object out of the graph (null when it shows none; the
// object keeps the scale the wrapper gave it) and disposes the graph either way.
engine::SceneObject* UnwrapEngineObject(engine::GuiGraph* graph);
// Ends a wrapped flight: destroys the engine object the wrapper shows and
// disposes the wrapper. Nothing for a wrapper already gone or of another kind.
void DestroyWrapped(const engine::Ref<engine::GuiObject>& wrapper);

}  // namespace ProjectApp::UIPositionHelper
