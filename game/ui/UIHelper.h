#pragma once
// One-line conveniences over the UI toolkit for screens of every feature:
// touch queries, tweens and press effects, relations, batching, package URLs,
// lookups by name and drop actions.
//
// Null objects are skipped and give neutral answers (false, empty, null).
// Listeners that AddPressScale and AddDropAction add stay on the object for
// its lifetime; adding them twice doubles the effect. The touch queries read
// the stage of the current host, and read "no touch" while there is none.
// Main thread only.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonRig.h"
#include "engine/anim/Tween.h"
#include "engine/gui/GuiController.h"
#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp::UIHelper {

// Seconds and start scale of PlayPressScale.
constexpr float PressScaleDuration = 0.3f;
constexpr float PressScaleStart = 0.9f;

// True when the current touch is not on the UI, has no target, or its target's
// name is one of `names`.
bool CanTouchThrough(const std::vector<std::string>& names);
bool IsTouchOnUI();
// Whether the current touch is on a UI object of that name.
bool IsTouchOn(std::string_view name);

// Plays the tween `times` times, each from its start (-1: without end).
void SetRepeat(engine::Tween& tween, int times);
// The stage's button sound at its configured volume, when one is set.
void PlayButtonSound();
void SetAlpha(engine::GuiObject* object, float alpha);
void StopPropagation(engine::GuiEvent& event);
// Scale (0.9, 0.9), then a 0.3 s back-out tween to (1, 1); returns the tween.
engine::Tween PlayPressScale(engine::GuiObject* object);
// On touch begin the stage also sends the touch's end to the object and its
// scale is multiplied by `factor`; on touch end, while the stage still follows
// the touch for the object, it stops following it and divides the scale back.
// A factor of 0 is refused (logged): the scale could never be divided back.
void AddPressScale(engine::GuiObject* object, float factor);

void AddRelation(engine::GuiObject* object, engine::GuiObject* target, engine::GuiRelation type);
// `percent`: the relation follows the target in proportion rather than by distance.
void AddRelation(engine::GuiObject* object, engine::GuiObject* target, engine::GuiRelation type, bool percent);
void InvalidateBatching(engine::GuiObject* object);
void SetBatchingEveryFrame(engine::GuiTransition* transition);
// The input carried by a toolkit event.
const engine::GuiInputInfo& GetInputEvent(const engine::GuiEvent& event);

// Shows the engine object inside the graph at local scale (100, 100, 100),
// the UI's pixels per world unit.
void ShowEngineObject(engine::GuiGraph* graph, engine::SceneObject* object);
// Shows the skeleton's object in the graph as ShowEngineObject does, then
// plays the animation once on track 0.
void WrapSkeleton(engine::GuiGraph* graph, engine::SkeletonRig* skeleton, std::string_view animationName);

// The id-form URL of a package item; empty when the package or item is not loaded.
std::string GetItemURL(std::string_view packageName, std::string_view resourceName);
// Sets the loader's URL to the item when it exists; returns the URL (empty otherwise).
std::string SetLoaderItem(engine::GuiLoader* loader, std::string_view packageName, std::string_view resourceName);

std::string GetId(const engine::GuiObject* object);
// The user-data text set in the UI editor.
std::string GetBaseUserData(const engine::GuiComponent* component);
engine::GuiObject* GetChild(const engine::GuiComponent* component, std::string_view name);
engine::GuiController* GetController(const engine::GuiComponent* component, std::string_view name);
engine::GuiTransition* GetTransition(const engine::GuiComponent* component, std::string_view name);

// When something dropped on the component carries a ZendricCore::ActionHolder
// (as the drop's data, by value), calls its action with `data`, or with the
// component (as engine::GuiComponent*) when `data` is empty.
void AddDropAction(engine::GuiComponent* component, std::any data);

}  // namespace ProjectApp::UIHelper
