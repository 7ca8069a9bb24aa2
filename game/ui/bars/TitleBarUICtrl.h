#pragma once
// The controller of the lobby title bar. It opens the bar when the main scene
// has been shown (CtrlMsg::SceneShownAfter, or UICtrlMsg::OpenTitleBar) and
// routes the balance messages to it: gold (CtrlMsg::GoldChanged and the
// credit change of ModelMsg, unless gold redraws are switched off by
// CtrlMsg::SetGoldRefreshOnChange), gift cards, main cash
// (CtrlMsg::MainRewardChanged and CtrlMsg::RefreshMainReward), the gifts
// switch, and the lobby's touch lock and unlock of the board. Every message
// that comes before the bar exists, or after it closed, is ignored.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/bars/TitleBarUI.h"

namespace ProjectApp {

class TitleBarUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    TitleBarUI* screen() const { return screen_.get(); }
    bool refreshGoldOnChange() const { return refreshGoldOnChange_; }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    enum class Wiring { Add, Remove };
    void Listen(Wiring wiring);
    void OnSceneShown(const ZendricCore::Payload& data);
    void OnGoldRefreshSwitch(const ZendricCore::Payload& data);
    void OnGoldChanged(const ZendricCore::Payload& data);
    void OnAmazonChanged(const ZendricCore::Payload& data);
    void OnGiftsSwitchChanged(const ZendricCore::Payload& data);
    void OnMainRewardChanged(const ZendricCore::Payload& data);
    void OnLockCounters(const ZendricCore::Payload& data);
    void OnUnlockCounters(const ZendricCore::Payload& data);

    HeldScreen<TitleBarUI> screen_;
    bool refreshGoldOnChange_ = true;
};

}  // namespace ProjectApp
