/*
 * Writes development label data onto a scene object's InfoGizmoCom.
 */
#include "game/board/InfoGizmoUtil.h"

#include <string>

#include "game/board/InfoGizmoCom.h"

namespace ProjectApp::InfoGizmoUtil {

void SetInfo(engine::SceneObject* object, std::string_view info) {
    if (!object) return;
    object->GetOrAddComponent<InfoGizmoCom>()->info = std::string(info);
}

void SetCell(engine::SceneObject* object, BoardCell cell) {
    if (!object) return;
    // Only SetInfo creates the component, so a cell set before it is dropped.
    if (auto* gizmo = object->GetComponent<InfoGizmoCom>()) gizmo->cell = cell;
}

}  // namespace ProjectApp::InfoGizmoUtil
