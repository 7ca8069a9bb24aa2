#include "game/features/engagement/wakeup/WakeUpRuleUICtrl.h"

#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

WakeUpRuleUICtrl::WakeUpRuleUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenWakeUp);
}

uint32_t WakeUpRuleUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenWakeUpRule;
}
uint32_t WakeUpRuleUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseWakeUpRule;
}

}  // namespace ProjectApp
