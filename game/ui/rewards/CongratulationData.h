#pragma once
// What the common congratulation popup shows: the reward picture, the amount
// line in its colour, whether the first button plays a rewarded video, the
// sound of the opening and up to two buttons. The caller builds it and passes
// it as the open data; the buttons' actions decide what is granted and close
// the popup through the controller they receive.

#include <optional>
#include <string>

#include "engine/gui/GuiObject.h"
#include "game/ui/BtnData.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

class CommonCongratulationUICtrl;

struct CongratulationData {
    using Button = BtnData<CommonCongratulationUICtrl>;

    std::string iconUrl = KVUrlConst::GoldBig;  // empty: the package's picture stays
    std::string amountText;
    engine::GuiColor amountColor{1, 1, 0, 1};
    bool videoFlag = false;
    std::string sound = "prize_popup";
    std::optional<Button> firstButton;   // none: hidden
    std::optional<Button> secondButton;  // none: hidden

    void ClearButtons() {
        firstButton.reset();
        secondButton.reset();
    }
};

}  // namespace ProjectApp
