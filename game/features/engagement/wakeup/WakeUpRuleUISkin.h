#pragma once
// The wake-up rules popup as its package builds it. The popup binds its own
// view, so the skin adds nothing to WakeUpRuleUI; it exists so that every
// screen of the feature is made as its skin.

#include "game/features/engagement/wakeup/WakeUpRuleUI.h"

namespace ProjectApp {

class WakeUpRuleUISkin : public WakeUpRuleUI {};

}  // namespace ProjectApp
