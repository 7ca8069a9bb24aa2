#pragma once
// The wake-up rules popup's controller, registered as "WakeUpRuleUICtrl".
// It runs only while FeatureSwitches::IsOpenWakeUp is on. UICtrlMsg
// OpenWakeUpRule (10033) opens the popup when none is open; CloseWakeUpRule
// (10034) closes it. It talks to no server. Main thread only.

#include <any>

#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/wakeup/WakeUpRuleUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class WakeUpRuleUICtrl
    : public HeldScreenCtrl<WakeUpRuleUISkin, UICtrlMsg::OpenWakeUpRule, UICtrlMsg::CloseWakeUpRule> {
public:
    WakeUpRuleUICtrl();
};

}  // namespace ProjectApp
