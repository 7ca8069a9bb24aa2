/*
 * Binds one prop type to its view: the constructor finds the count text, the canvas and the click
 * listener, and later calls work on the weak references it kept. Clicks pass through OnViewClick
 * to onClick, while the pulse is one tween that StartPulse replaces and StopPulse ends. The
 * destructor ends the tween and the subscription, which holds a plain pointer to this button.
 */
#include "game/board/PropButton.h"

#include <string>

#include "engine/media/Canvas.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp {

PropButton::PropButton(PropType type, engine::SceneObject* view) : type_(type) {
    this->type = PropTypes::IndexOf(type);
    // Without a view the button still has its type and a count, but no text, no clicks and no
    // pulse.
    if (!view) return;
    view_ = view->ref();
    if (engine::Text* text = view->GetComponentInChildren<engine::Text>(true))
        countText_ = text->refAs<engine::Text>();
    SetCount(0);
    if (engine::Canvas* canvas = view->GetComponentInChildren<engine::Canvas>(true);
        canvas && CameraMgr::HasInstance()) {
        if (engine::Camera* camera = CameraMgr::Instance().mainCamera())
            canvas->worldCamera = camera->refAs<engine::Camera>();
    }
    if (ZendricCore::ClickListener* listener = ZendricCore::ClickListener::GetForm2D(view)) {
        clickListener_ = listener->refAs<ZendricCore::ClickListener>();
        listener->onClick += {this, &PropButton::OnViewClick};
    }
}

PropButton::~PropButton() {
    pulseTween.Kill();
    if (ZendricCore::ClickListener* listener = clickListener_.get())
        listener->onClick -= {this, &PropButton::OnViewClick};
}

void PropButton::OnViewClick(engine::PointerEventData&) {
    if (onClick) onClick(type_);
}

void PropButton::SetCount(int count) {
    count_ = count;
    if (engine::Text* text = countText_.get()) text->text = std::to_string(count);
}

void PropButton::StartPulse() {
    pulseTween.Kill();
    engine::SceneObject* view = view_.get();
    if (!view) return;
    engine::Ref<engine::SceneObject> ref = view_;
    // From rest the view swings between 1.2 and 1.4, taking 0.12 s each way. The callback holds a
    // weak reference to the view and not the button.
    pulseTween = engine::Tweens::Instance()
                     .ScaleTo(view, engine::Vec3::One() * PulseScale, PulseSeconds)
                     .SetLoops(-1, engine::LoopMode::Yoyo)
                     .OnComplete([ref] {
                         if (ref) ref->SetLocalScale(engine::Vec3::One() * RestScale);
                     });
}

void PropButton::StopPulse() {
    pulseTween.Kill();
    // The scale is set outright because the kill can land anywhere in the swing.
    if (engine::SceneObject* view = view_.get()) view->SetLocalScale(engine::Vec3::One() * RestScale);
}

void PropButton::SetObjectsActive(bool active, const std::vector<engine::SceneObject*>& objects) {
    for (engine::SceneObject* object : objects) {
        if (object && object->activeSelf() != active) object->SetActive(active);
    }
}

}  // namespace ProjectApp
