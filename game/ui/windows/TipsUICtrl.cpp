#include "game/ui/windows/TipsUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/TipsUISkin.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t TipsUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::ShowTip;
}
uint32_t TipsUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseTip;
}

void TipsUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::UpdateTip,
                                             UICtrlDispatcher::Callback(this, &TipsUICtrl::UpdateTip));
}

void TipsUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::UpdateTip,
                                                UICtrlDispatcher::Callback(this, &TipsUICtrl::UpdateTip));
}

void TipsUICtrl::OpenUI(const std::any& data) {
    if (tip_) return;  // one tip at a time; a tip arriving meanwhile is not wanted later
    tip_ = ZendricCore::BaseUI::Create<TipsUISkin>(this);
    // The skin is how the screen is built, not what it is: it answers to the screen's name.
    tip_->uiName = TipsUI::ScreenName;
    tip_->Open(data);
}

void TipsUICtrl::CloseUI(const std::any&) {
    if (!tip_) return;
    tip_->Close();
    tip_.reset();
}

void TipsUICtrl::UpdateTip(const std::any& data) {
    if (tip_) tip_->UpdateTip(data);
}

}  // namespace ProjectApp
