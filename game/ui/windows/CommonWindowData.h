#pragma once
// What a caller hands to the common confirm window (UICtrlMsg::OpenCommonWindow):
// title and content texts, whether the close button shows, up to two dialog
// buttons and a callback run once the window has been filled. The presence of
// secondButton selects the two-button layout. Texts left unset show empty.

#include <functional>
#include <optional>
#include <string>

#include "game/ui/BtnData.h"

namespace ProjectApp {

class CommonWindowUICtrl;

struct CommonWindowData {
    std::optional<std::string> title;
    std::optional<std::string> content;
    bool showClose = true;
    // Runs with the window's controller after every field has been applied.
    std::function<void(CommonWindowUICtrl& ctrl)> onOpen;
    std::optional<BtnData<CommonWindowUICtrl>> firstButton;
    std::optional<BtnData<CommonWindowUICtrl>> secondButton;
};

}  // namespace ProjectApp
