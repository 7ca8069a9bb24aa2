#pragma once
// The alpha of a UI graphic (a label or any other graphic): only the alpha
// changes, the red, green and blue stay. An absent graphic changes nothing.
// Main thread only.

#include "engine/media/Graphic.h"

namespace ZendricCore::GraphicExtensions {

inline void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

}  // namespace ZendricCore::GraphicExtensions
