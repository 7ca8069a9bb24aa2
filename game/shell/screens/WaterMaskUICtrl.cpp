#include "game/shell/screens/WaterMaskUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

WaterMaskUICtrl::WaterMaskUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenWaterMask); }

void WaterMaskUICtrl::OpenUI(const std::any& data) { screen_.Open(this, data); }

void WaterMaskUICtrl::CloseUI(const std::any&) { screen_.CloseAndDrop(); }

void WaterMaskUICtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter,
                                           CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::OpenWaterMask, UICtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::CloseWaterMask, UICtrlDispatcher::Callback(this, &WaterMaskUICtrl::CloseUI));
}

void WaterMaskUICtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter,
                                              CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
    auto& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::OpenWaterMask, UICtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::CloseWaterMask, UICtrlDispatcher::Callback(this, &WaterMaskUICtrl::CloseUI));
}

}  // namespace ProjectApp
