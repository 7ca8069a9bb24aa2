/*
 * Shifts the direct children back by the content's centre and the root forward by it, so the two
 * moves cancel for the children.
 */
#include "framework/view/CenterRootPosSubObj.h"

#include "framework/view/ContentBounds.h"

namespace ZendricCore {

void CenterRootPosSubObj::Center(engine::SceneObject& root) {
    const engine::Vec3 centre = ContentBounds::Measure(root).center;
    // With a centre of 2, a child at x 5 goes to 3, and the root's move carries it back to 5.
    for (engine::SceneObject* child : root.children()) child->SetPosition(child->position() - centre);
    root.SetPosition(root.position() + centre);
}

}  // namespace ZendricCore
