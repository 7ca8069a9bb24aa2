#include "game/ui/windows/CommonWindowUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/CommonWindowUI.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t CommonWindowUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCommonWindow;
}
uint32_t CommonWindowUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCommonWindow;
}

void CommonWindowUICtrl::OpenUI(const std::any& data) {
    // A window left open here would block the board with no way to close it.
    CloseUI({});
    window_ = ZendricCore::BaseUI::Create<CommonWindowUI>(this);
    window_->Open(data);
}

void CommonWindowUICtrl::CloseUI(const std::any&) {
    if (!window_) return;
    if (!window_->isClose) window_->Close();
    window_.reset();
}

}  // namespace ProjectApp
