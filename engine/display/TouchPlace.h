#pragma once
// Where a touch from outside the host lands: on a UI object itself (the
// object's entry in the text picture, since the picture does not show where
// the object lies), at a host screen point (pixels, y down; the world below
// the UI), or on nothing. A plain value; the object is held weakly, so a
// place outlives the object it named and then reads as on nothing.

#include <optional>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class GuiObject;

class TouchPlace {
public:
    static TouchPlace Nothing() { return TouchPlace{}; }
    // On nothing when the object is null.
    static TouchPlace OnObject(GuiObject* object);
    static TouchPlace AtPoint(Vec2 screenPoint) {
        TouchPlace place;
        place.point_ = screenPoint;
        return place;
    }

    // The object, or null when the place is not on one or it is gone.
    GuiObject* object() const { return object_.get(); }
    const std::optional<Vec2>& point() const { return point_; }
    bool isNothing() const { return !object() && !point_; }

private:
    Ref<GuiObject> object_;
    std::optional<Vec2> point_;
};

}  // namespace engine
