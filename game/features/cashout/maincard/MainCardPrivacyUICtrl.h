#pragma once
// The controller of the main-card privacy note: UICtrlMsg OpenMainCardPrivacy
// opens it (ignored while it is open), CloseMainCardPrivacy closes it. A
// screen object serves one opening, so each opening after a close makes a
// fresh one. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/maincard/MainCardPrivacyUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class MainCardPrivacyUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    MainCardPrivacyUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<MainCardPrivacyUI> screen_;
};

}  // namespace ProjectApp
