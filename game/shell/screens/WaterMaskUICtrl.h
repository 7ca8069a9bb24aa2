#pragma once
// The controller of the test-server watermark: CtrlMsg SceneShownAfter (11)
// and UICtrlMsg OpenWaterMask (10053) open it once (later requests while it
// shows do nothing); UICtrlMsg CloseWaterMask (10054) closes it. Dispose
// closes it as well.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/shell/screens/WaterMaskUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class WaterMaskUICtrl : public ZendricCore::BaseUICtrl {
public:
    WaterMaskUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // The open watermark, or null.
    WaterMaskUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<WaterMaskUI> screen_;
};

}  // namespace ProjectApp
