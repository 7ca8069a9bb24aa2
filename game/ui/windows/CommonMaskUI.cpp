/*
 * Describes the mask's view, taking its layer from the static field shared by all masks.
 */
#include "game/ui/windows/CommonMaskUI.h"

namespace ProjectApp {

void CommonMaskUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV507_commonMask";
    info.componentName = "btn_mask";
    info.layer = layer;
    info.isBlockWorldInput = true;
}

}  // namespace ProjectApp
