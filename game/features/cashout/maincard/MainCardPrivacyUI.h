#pragma once
// The privacy note of the main-card redeem flow: the package's text and a
// close button, on the Tips layer over a dark mask, blocking the board, with
// both tweens. Made and owned by MainCardPrivacyUICtrl. Main thread only.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV512_MainCardRedeem.h"

namespace ProjectApp {

class MainCardPrivacyUI : public ZendricCore::BindingUI<KV512_MainCardRedeem::com_mainCardPrivacy> {
public:
    static constexpr const char* ScreenName = "MainCardPrivacyUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
};

}  // namespace ProjectApp
