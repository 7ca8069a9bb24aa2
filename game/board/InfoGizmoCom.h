#pragma once
// A development label on a block view: a text, its colour and the block's
// cell. Headless nothing is drawn; development views and tests read the
// values. Only the development tools add it (InfoGizmoUtil).

#include <string>

#include "engine/media/Render.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardCell.h"

namespace ProjectApp {

class InfoGizmoCom : public engine::Cloneable<InfoGizmoCom> {
public:
    std::string info;
    engine::Color color{0, 0, 0, 1};
    BoardCell cell;
};

}  // namespace ProjectApp
