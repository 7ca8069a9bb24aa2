#pragma once
// The wake-up rules popup ("C502_wakeUp" / "com_rulePop", Top layer, mask; a
// tap on the mask closes it). It binds its own view: its one member is the
// close button. Made and owned by WakeUpRuleUICtrl. Main thread only.

#include <any>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/C502_wakeUp.h"

namespace ProjectApp {

class WakeUpRuleUI : public ZendricCore::BindingUI<C502_wakeUp::com_rulePop> {
public:
    static constexpr const char* ScreenName = "WakeUpRuleUI";

protected:
    // Made only as its skin, the one class that knows the package component.
    WakeUpRuleUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
};

}  // namespace ProjectApp
