#include "engine/display/PictureTouch.h"

#include "engine/gui/GuiStage.h"
#include "engine/scene/Host.h"

namespace engine::PictureTouch {

TouchPlace UiObjectAt(TextCell cell, int cols, int rows) {
    return UiObjectAt(TextScreen(cols, rows), cell);
}

TouchPlace UiObjectAt(const TextScreen& screen, TextCell cell) {
    // The stage lives on the host; without one there is no UI to touch.
    if (!Host::TryCurrent()) return TouchPlace::Nothing();
    const GuiStage* stage = GuiStage::Find();
    if (!stage) return TouchPlace::Nothing();
    return TouchPlace::OnObject(screen.ObjectAt(stage->root(), cell.col, cell.row));
}

}  // namespace engine::PictureTouch
