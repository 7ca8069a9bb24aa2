#pragma once
// Where a player finds the game ID of a character game: the package's texts
// and a close button. On the Top layer over the background mask, full-screen,
// with the screen manager's open and close tweens; made and owned by
// CharacterInfoUICtrl. Main thread only.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharacterInfoUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterInfo> {
public:
    static constexpr const char* ScreenName = "CharacterInfoUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
};

}  // namespace ProjectApp
