#include "game/features/cashout/maincard/MainCardnputEmailUICtrl.h"

#include "framework/core/LogUtil.h"
#include "game/data/player/MainCardData.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

uint32_t MainCardnputEmailUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenMainCardInputEmail;
}
uint32_t MainCardnputEmailUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseMainCardInputEmail;
}

void MainCardnputEmailUICtrl::OpenUI(const std::any& data) {
    if (screen_.IsLive()) return;
    if (!std::any_cast<MainCardData>(&data)) {
        ZendricCore::LogUtil::LogError(std::string(MainCardnputEmailUI::tag) +
                                       "an open request without its card is ignored");
        return;
    }
    screen_.Open(this, data);
}

void MainCardnputEmailUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
