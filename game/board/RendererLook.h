#pragma once
// The sorting order and alpha of a drawn part of a board view (a sprite, a
// canvas, a text). Nothing is drawn headless; the values are kept so that
// code and tests can read them and tweens can fade them. Registered for
// object templates as "RendererLook" with the fields "sortingOrder" and
// "alpha" (RegisterType).

#include "engine/scene/SceneObject.h"

namespace ProjectApp {

class RendererLook : public engine::Cloneable<RendererLook> {
public:
    static constexpr const char* TypeName = "RendererLook";
    // Makes the type known to object templates; a type already known is kept.
    static void RegisterType();

    int sortingOrder = 0;
    float alpha = 1;
};

}  // namespace ProjectApp
