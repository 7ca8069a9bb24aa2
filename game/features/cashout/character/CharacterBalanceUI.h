#pragma once
// The history of character redeems: one row per stored record in review
// whose card still exists, in stored order, with the request time, the
// card's game, the card's name and "In Review". Filled once when opened. On
// the Top layer over the background mask, full-screen, with the screen
// manager's open and close tweens; made and owned by CharacterBalanceUICtrl.
// Main thread only.

#include <any>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharacterBalanceUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterBalance> {
public:
    static constexpr const char* ScreenName = "CharacterBalanceUI";
    static constexpr const char* kRowUrl = "ui://KV511_CharactorRedeem/character_BalanceItem";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
};

}  // namespace ProjectApp
