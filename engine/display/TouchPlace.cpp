/*
 * Takes the object's weak reference here, where GuiObject is a complete type.
 */
#include "engine/display/TouchPlace.h"

#include "engine/gui/GuiObject.h"

namespace engine {

TouchPlace TouchPlace::OnObject(GuiObject* object) {
    TouchPlace place;
    if (object) place.object_ = object->ref();
    return place;
}

}  // namespace engine
