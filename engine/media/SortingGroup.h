#pragma once
// Sorts the renderers of an object and its children as one unit: they are
// drawn together at the group's sorting layer and order, whatever their own
// orders say among the other renderers of the scene. Nothing is drawn
// headless; the values are kept so that code and tests can read them.

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup> {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
};

}  // namespace engine
