/*
 * Adds a further way to open the watermark: besides the UI messages given to the base class, the
 * message sent after a scene is shown is hooked straight to OpenUI.
 */
#include "game/shell/screens/WaterMaskUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"

namespace ProjectApp {

using namespace ZendricCore;

WaterMaskUICtrl::WaterMaskUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenWaterMask);
}

void WaterMaskUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter,
                                           CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
}

// The callback must name the same object and method as in AddListener, or the scene message would
// still reach this controller.
void WaterMaskUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter,
                                              CtrlDispatcher::Callback(this, &WaterMaskUICtrl::OpenUI));
}

}  // namespace ProjectApp
