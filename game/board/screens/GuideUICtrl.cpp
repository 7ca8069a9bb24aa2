/*
 * Ties the guide screen to its messages: open and close through the two ids given here, and
 * NextGuideStep through a listener of its own. OnStep passes no step number on; the screen reads
 * it from the saved record, so the record has to be updated before the message is sent.
 */
#include "game/board/screens/GuideUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t GuideUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenGuide; }
uint32_t GuideUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseGuide; }

void GuideUICtrl::OnStep(const std::any&) {
    if (GuideUI* guide = screen_.get()) guide->ShowStep();
}

void GuideUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::NextGuideStep,
                                             UICtrlDispatcher::Callback(this, &GuideUICtrl::OnStep));
}

void GuideUICtrl::RemoveListener() {
    // Must name the same message, object and method as AddListener.
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::NextGuideStep,
                                                UICtrlDispatcher::Callback(this, &GuideUICtrl::OnStep));
    BaseUICtrl::RemoveListener();
}

}  // namespace ProjectApp
