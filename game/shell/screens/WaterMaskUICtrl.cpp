#include "game/shell/screens/WaterMaskUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

WaterMaskUICtrl::WaterMaskUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenWaterMask);
}

void WaterMaskUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void WaterMaskUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

uint32_t WaterMaskUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenWaterMask;
}
uint32_t WaterMaskUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseWaterMask;
}

void WaterMaskUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter,
                                           CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
}

void WaterMaskUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter,
                                              CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
}

}  // namespace ProjectApp
