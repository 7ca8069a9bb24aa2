/*
 * Ties the rules popup to the same feature switch as the wake-up screen; HeldScreenCtrl does the
 * rest.
 */
#include "game/features/engagement/wakeup/WakeUpRuleUICtrl.h"

#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

WakeUpRuleUICtrl::WakeUpRuleUICtrl() : HeldScreenCtrl(WakeUpRuleUI::ScreenName) {
    SetEnabledFlag(FeatureSwitches::IsOpenWakeUp);
}

}  // namespace ProjectApp
