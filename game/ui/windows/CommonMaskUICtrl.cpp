/*
 * Holds at most one mask: opening creates it and closing releases it, and a repeated call of
 * either does nothing.
 */
#include "game/ui/windows/CommonMaskUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/CommonMaskUI.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t CommonMaskUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenCommonMask;
}
uint32_t CommonMaskUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseCommonMask;
}

void CommonMaskUICtrl::OpenUI(const std::any& data) {
    // The data of a repeated raise is dropped.
    if (mask_) return;
    mask_ = ZendricCore::BaseUI::Create<CommonMaskUI>(this);
    mask_->Open(data);
}

void CommonMaskUICtrl::CloseUI(const std::any&) {
    if (!mask_) return;
    // A mask already closed by other means is only released, not closed a second time.
    if (!mask_->isClose) mask_->Close();
    mask_.reset();
}

}  // namespace ProjectApp
