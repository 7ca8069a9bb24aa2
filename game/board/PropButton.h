#pragma once
// One button of the prop bar: the prop it stands for, its view (a child of
// the bar, owned by the bar), the count text (the first text under the view)
// and the pulse that marks the picked prop.
//
// Building the button writes its count, gives the canvas under the view the
// board camera and listens to clicks on the view (adding a 2D collider when
// the view has none); a click calls onClick with the button's prop when a
// callback is set. The button is owned by the prop system; it stops
// listening when it goes, so a click on a view that outlives it reaches
// nothing. A view that is gone makes every look operation do nothing.
// Main thread only.

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/input/PointerEventData.h"
#include "engine/media/Text.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseEntity.h"
#include "framework/events/ClickListener.h"
#include "game/board/PropType.h"

namespace ProjectApp {

class PropButton : public ZendricCore::BaseEntity {
public:
    static constexpr float PulseScale = 1.4f;
    static constexpr float PulseSeconds = 0.12f;
    // The scale of a button at rest.
    static constexpr float RestScale = 1.2f;

    PropButton(PropType type, engine::SceneObject* view);
    ~PropButton() override;
    PropButton(const PropButton&) = delete;
    PropButton& operator=(const PropButton&) = delete;

    PropType Type() const { return type_; }
    engine::SceneObject* View() const { return view_.get(); }
    int Count() const { return count_; }
    // Keeps the count and rewrites the count text.
    void SetCount(int count);

    // Grows to PulseScale over PulseSeconds and back, without end.
    void StartPulse();
    // Stops the pulse and puts the view back to RestScale.
    void StopPulse();
    bool IsPulsing() const { return pulseTween.active(); }

    // Sets every listed object's active state to `active` where it differs.
    static void SetObjectsActive(bool active, const std::vector<engine::SceneObject*>& objects);

    std::function<void(PropType)> onClick;

private:
    void OnViewClick(engine::PointerEventData& data);

    PropType type_;
    engine::Ref<engine::SceneObject> view_;
    engine::Ref<ZendricCore::ClickListener> clickListener_;
    engine::Ref<engine::Text> countText_;
    int count_ = 0;
    engine::Tween pulseTween;
};

}  // namespace ProjectApp
