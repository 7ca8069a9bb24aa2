#pragma once
// The controller of the in-game top bar: opens it when the main scene has
// been shown (CtrlMsg::SceneShownAfter, or UICtrlMsg::OpenTopBar) and
// forwards the gifts-switch change, the board's combo steps
// (GameWorldMsg::ComboStep) and the full combo bar (CtrlMsg::TopBarFly, with
// the board's continuation) to it. Messages before the bar exists do nothing,
// except a full bar's continuation, which runs at once: the board's sequence
// waits on it and no reward popup will end to run it.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/bars/TopBarUI.h"

namespace ProjectApp {

class TopBarUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    TopBarUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    enum class Wiring { Add, Remove };
    void Listen(Wiring wiring);
    void OnSceneShown(const ZendricCore::Payload& data);
    void OnGiftsSwitchChanged(const ZendricCore::Payload& data);
    void OnComboBarFull(const ZendricCore::Payload& data);
    void OnComboStep(const ZendricCore::Payload& data);

    HeldScreen<TopBarUI> screen_;
};

}  // namespace ProjectApp
