/*
 * Thin free functions that guard a toolkit call against null and add a little behaviour where the
 * toolkit needs several steps. Nothing is stored here: touch state is read from the stage, and the
 * effects keep what they need in listeners on the objects. Touch queries reach the stage through
 * Find and accept that there is none, while the sound and press effects go through Instance. Some
 * helpers build on others: loader items on the URL lookup, skeletons on the engine object display.
 */
#include "game/ui/UIHelper.h"

#include <algorithm>
#include <utility>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/ActionHolder.h"
#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/SkeletonAnimUtil.h"

namespace ProjectApp::UIHelper {

namespace {
// The UI's pixels per world unit.
constexpr float kEngineObjectScale = 100;

// Null covers three cases at once: no stage, a touch off the UI, and a touch on the UI without a
// target. Callers that must tell the last one apart ask IsTouchOnUI.
const engine::GuiObject* TouchTarget() {
    const engine::GuiStage* stage = engine::GuiStage::Find();
    return stage && stage->isTouchOnUI() ? stage->touchTarget() : nullptr;
}
}  // namespace

// Compares the target's own name, not its parents': with "panel" listed, a touch whose target is
// its child "icon" gives false. An empty list lets a touch through just when there is no target.
bool CanTouchThrough(const std::vector<std::string>& names) {
    const engine::GuiObject* target = TouchTarget();
    return !target || std::find(names.begin(), names.end(), target->name()) != names.end();
}

bool IsTouchOnUI() {
    const engine::GuiStage* stage = engine::GuiStage::Find();
    return stage && stage->isTouchOnUI();
}

bool IsTouchOn(std::string_view name) {
    const engine::GuiObject* target = TouchTarget();
    return target && target->name() == name;
}

void SetRepeat(engine::Tween& tween, int times) {
    tween.SetLoops(times, engine::LoopMode::Restart);
}

void PlayButtonSound() {
    engine::GuiStage& stage = engine::GuiStage::Instance();
    if (const engine::AudioClipPtr& clip = stage.settings().buttonSound) {
        stage.PlayOneShotSound(clip, stage.settings().buttonSoundVolumeScale);
    }
}

void SetAlpha(engine::GuiObject* object, float alpha) {
    if (object) object->SetAlpha(alpha);
}

void StopPropagation(engine::GuiEvent& event) {
    event.StopPropagation();
}

// The start scale is set at once, so the tween runs from 0.9. Both ends are absolute: an object
// scaled 1.5 beforehand finishes at 1. Null gives a default-made Tween.
engine::Tween PlayPressScale(engine::GuiObject* object) {
    if (!object) return {};
    object->SetScale(PressScaleStart, PressScaleStart);
    return object->TweenScale({1, 1}, PressScaleDuration).SetEase(engine::Ease::OutBack);
}

void AddPressScale(engine::GuiObject* object, float factor) {
    if (!object) return;
    if (factor == 0) {
        ZendricCore::LogUtil::LogErrorFormat("[UIHelper]AddPressScale: factor 0 refused for \"{0}\"", object->name());
        return;
    }
    // The listeners live on the object, so the object outlives them.
    object->onTouchBegin().Add([object, factor](engine::GuiEvent& event) {
        engine::GuiStage& stage = engine::GuiStage::Instance();
        // Without the monitor, a finger lifted outside the object would not bring its touch end
        // here, and the object would stay scaled.
        stage.AddTouchMonitor(event.input.touchId, object);
        object->SetScale(object->scaleX() * factor, object->scaleY() * factor);
    });
    object->onTouchEnd().Add([object, factor] {
        engine::GuiStage& stage = engine::GuiStage::Instance();
        // An end without a followed begin must not divide: at factor 0.9, a resting scale of 1
        // would grow to about 1.11.
        if (!stage.IsFollowingTouch(object)) return;
        stage.RemoveTouchMonitor(object);
        object->SetScale(object->scaleX() / factor, object->scaleY() / factor);
    });
}

void AddRelation(engine::GuiObject* object, engine::GuiObject* target, engine::GuiRelation type) {
    if (object) object->AddRelation(target, type);
}

void AddRelation(engine::GuiObject* object, engine::GuiObject* target, engine::GuiRelation type, bool percent) {
    if (object) object->AddRelation(target, type, percent);
}

void InvalidateBatching(engine::GuiObject* object) {
    if (object) object->InvalidateBatchingState();
}

void SetBatchingEveryFrame(engine::GuiTransition* transition) {
    if (transition) transition->SetBatchingEveryFrame(true);
}

const engine::GuiInputInfo& GetInputEvent(const engine::GuiEvent& event) {
    return event.input;
}

// Overwrites the object's own local scale, whereas UIPositionHelper::MakeWrapper multiplies it: an
// object at scale 2 ends at 100 here and at 200 there.
void ShowEngineObject(engine::GuiGraph* graph, engine::SceneObject* object) {
    if (!graph || !object) return;
    graph->SetNativeObject(object);
    object->SetLocalScale({kEngineObjectScale, kEngineObjectScale, kEngineObjectScale});
}

void WrapSkeleton(engine::GuiGraph* graph, engine::SkeletonRig* skeleton, std::string_view animationName) {
    if (!graph || !skeleton) return;
    ShowEngineObject(graph, skeleton->owner());
    ZendricCore::SkeletonAnimUtil::PlayAnimation(skeleton, animationName);
}

std::string GetItemURL(std::string_view packageName, std::string_view resourceName) {
    return engine::GuiPackage::GetItemURL(packageName, resourceName);
}

// An empty URL leaves the loader showing what it had. The URL is returned for a null loader too,
// so the result tells whether the item exists, not whether a loader was set.
std::string SetLoaderItem(engine::GuiLoader* loader, std::string_view packageName, std::string_view resourceName) {
    std::string url = GetItemURL(packageName, resourceName);
    if (loader && !url.empty()) loader->SetURL(url);
    return url;
}

std::string GetId(const engine::GuiObject* object) {
    return object ? object->id() : std::string{};
}

std::string GetBaseUserData(const engine::GuiComponent* component) {
    return component ? component->baseUserData() : std::string{};
}

engine::GuiObject* GetChild(const engine::GuiComponent* component, std::string_view name) {
    return component ? component->GetChild(name) : nullptr;
}

engine::GuiController* GetController(const engine::GuiComponent* component, std::string_view name) {
    return component ? component->GetController(name) : nullptr;
}

engine::GuiTransition* GetTransition(const engine::GuiComponent* component, std::string_view name) {
    return component ? component->GetTransition(name) : nullptr;
}

// The data is moved into the listener and kept there, so each drop hands the action the same
// value.
void AddDropAction(engine::GuiComponent* component, std::any data) {
    if (!component) return;
    // The listener lives on the component, so the component outlives it.
    component->onDrop().Add([component, data = std::move(data)](engine::GuiEvent& event) {
        // The pointer form of any_cast gives null for a drop carrying another type, or nothing,
        // instead of throwing.
        const auto* holder = std::any_cast<ZendricCore::ActionHolder>(&event.data);
        if (!holder || !holder->action) return;
        // The fallback holds exactly an engine::GuiComponent*; an action that casts the any to a
        // derived widget pointer gets no match.
        holder->action(data.has_value() ? data : std::any(component));
    });
}

}  // namespace ProjectApp::UIHelper
