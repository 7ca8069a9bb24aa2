#pragma once
// The character redeem rules: the package's texts, a close button and a
// feedback button that asks the platform for its feedback page (no address
// given). On the Top layer over the background mask, full-screen, with the
// screen manager's open and close tweens; made and owned by
// CharacterDescUICtrl. Main thread only.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharacterDescUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterDesc> {
public:
    static constexpr const char* ScreenName = "CharacterDescUI";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
};

}  // namespace ProjectApp
