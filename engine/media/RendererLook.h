#pragma once
// The sorting order and alpha of a drawn part of an object (a sprite, a
// canvas, a text). Nothing is drawn headless; the values are kept so that
// code and tests can read them and tweens can fade them. In an object
// template it is the "RendererLook" component with the fields "sortingOrder"
// and "alpha".

#include "engine/scene/SceneObject.h"

namespace engine {

class RendererLook : public Cloneable<RendererLook> {
public:
    static constexpr const char* TypeName = "RendererLook";

    int sortingOrder = 0;
    float alpha = 1;
};

}  // namespace engine
