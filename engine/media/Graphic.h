#pragma once
// A UI graphic drawn on a canvas: the colour it is tinted with (alpha
// included). Nothing is drawn headless; the colour is kept so that code and
// tests can read what was set. Labels (Text) are graphics.

#include "engine/media/Render.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Graphic : public Cloneable<Graphic> {
public:
    Color color{1, 1, 1, 1};
};

}  // namespace engine
