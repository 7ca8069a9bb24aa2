#pragma once
// The developer tools panel ("KvToolsUI", KV9_kvTool/com_kvTools on the
// System layer, over a mask, with both tweens, blocking board input): the ad
// skip switch, cash, gold and gift-card additions, the highest-number raise,
// the 6-hour fast-forward and the two queue-rank steps (KvToolActions). The
// ad switch shows page 0 while the skip is on and page 1 while it is off,
// refreshed on every open. Made and owned by KvToolsUICtrl. Main thread only.

#include <any>

#include "engine/gui/GuiEvents.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV9_kvTool.h"

namespace ProjectApp {

class KvToolsUI : public ZendricCore::BindingUI<KV9_kvTool::com_kvTools> {
public:
    static constexpr int SwitchOnPage = 0;
    static constexpr int SwitchOffPage = 1;

    // The one click handler of the acting controls.
    void OnClickButton(engine::GuiEvent& context);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    void RefreshAdSwitch() const;
    void OnClickClose();
};

}  // namespace ProjectApp
