#pragma once
// The controller of the main-card e-mail entry screen: UICtrlMsg
// OpenMainCardInputEmail with a MainCardData opens the screen for that card
// when none is open (a request while one is, or without a card, is
// ignored); CloseMainCardInputEmail closes it and forgets it, so every
// opening makes a fresh screen with empty inputs. Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/features/cashout/maincard/MainCardnputEmailUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class MainCardnputEmailUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    MainCardnputEmailUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<MainCardnputEmailUI> screen_;
};

}  // namespace ProjectApp
