#pragma once
// The controller of the game-loading overlay: UICtrlMsg ShowGameLoading (3),
// OpenGameLoading (10037) and AppMsg OpenGameLoading (18, a DelayedAction)
// open it with the payload as open data, unless it is already showing (the
// first data stays in force); UICtrlMsg CloseGameLoading (10038) and AppMsg
// CloseGameLoading (20) close it. Dispose closes it as well.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/shell/screens/GameLoadingUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class GameLoadingUICtrl : public ZendricCore::BaseUICtrl {
public:
    GameLoadingUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // The open overlay, or null.
    GameLoadingUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<GameLoadingUI> screen_;
};

}  // namespace ProjectApp
