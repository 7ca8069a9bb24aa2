#pragma once
// Moves a root object to the centre of its content while everything below it
// stays where it is. The content box (ContentBounds) is measured in the
// root's reset frame and applied as a world offset, which matches only while
// the root is neither rotated nor scaled.

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class CenterRootPosSubObj : public engine::Cloneable<CenterRootPosSubObj> {
public:
    static void Center(engine::SceneObject& root);
    // Center applied to this component's own object.
    void CenterSelf() { Center(*owner()); }
};

}  // namespace ZendricCore
