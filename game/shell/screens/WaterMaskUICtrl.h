#pragma once
// The controller of the test-server watermark: CtrlMsg SceneShownAfter (11)
// and UICtrlMsg OpenWaterMask (10053) open it once (later requests while it
// shows do nothing); UICtrlMsg CloseWaterMask (10054) closes it. Dispose
// closes it as well.

#include "game/defs/UICtrlMsg.h"
#include "game/shell/screens/WaterMaskUI.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class WaterMaskUICtrl
    : public HeldScreenCtrl<WaterMaskUI, UICtrlMsg::OpenWaterMask, UICtrlMsg::CloseWaterMask> {
public:
    WaterMaskUICtrl();

protected:
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace ProjectApp
