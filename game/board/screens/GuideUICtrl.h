#pragma once
// The controller of the first-redeem guide: UICtrlMsg OpenGuide opens it once
// (an open while it shows does nothing), CloseGuide closes it, NextGuideStep
// shows the step the saved guide record names; a step request while the
// guide is closed is ignored. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/GuideUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class GuideUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }
    void OnStep(const std::any& data);

    // The open screen, or null.
    GuideUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<GuideUI> screen_;
};

}  // namespace ProjectApp
