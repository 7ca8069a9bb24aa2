#pragma once
// Setting the development label of a block view. A null object changes
// nothing. Main thread only.

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/board/BoardCell.h"

namespace ProjectApp::InfoGizmoUtil {

// Adds an InfoGizmoCom when the object has none and sets its text.
void SetInfo(engine::SceneObject* object, std::string_view info);
// Sets the cell of the object's InfoGizmoCom; nothing when it has none.
void SetCell(engine::SceneObject* object, BoardCell cell);

}  // namespace ProjectApp::InfoGizmoUtil
