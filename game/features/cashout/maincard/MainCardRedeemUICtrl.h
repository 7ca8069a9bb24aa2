#pragma once
// The controller of the main-card redeem screen, on UICtrlDispatcher:
// - OpenMainCardRedeem (optional int, not 0: scroll to the last card) opens
//   the screen when none is open; while one is, it runs the kept close action;
// - CloseMainCardRedeem closes it, then runs the kept close action;
// - RefreshMainCardList rebuilds an open screen's card list;
// - KeepMainCardCloseAction (a std::function<void()>) keeps the action to
//   run at the next close, unless one is kept already;
// - ScrollMainCardListToEnd makes an open screen's card list take no touch
//   and shows its last card.
// A kept action runs once and is dropped before it runs, so an action that
// opens or closes the screen again does not run it twice. Main thread only.

#include <any>
#include <cstdint>
#include <functional>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/maincard/MainCardRedeemUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class MainCardRedeemUICtrl : public ZendricCore::BaseUICtrl {
public:
    MainCardRedeemUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    MainCardRedeemUI* screen() const { return screen_.get(); }
    bool HasCloseAction() const { return static_cast<bool>(closeAction_); }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnRefresh(const ZendricCore::Payload& payload);
    void OnKeepCloseAction(const ZendricCore::Payload& payload);
    void OnScrollToEnd(const ZendricCore::Payload& payload);
    void RunCloseAction();

    HeldScreen<MainCardRedeemUI> screen_;
    std::function<void()> closeAction_;
    ZendricCore::Action<const ZendricCore::Payload&> refreshListener_;
    ZendricCore::Action<const ZendricCore::Payload&> keepCloseActionListener_;
    ZendricCore::Action<const ZendricCore::Payload&> scrollToEndListener_;
};

}  // namespace ProjectApp
