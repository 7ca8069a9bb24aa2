#pragma once
// The wake-up screen as its package builds it: takes the four count texts,
// the rank controller, the buttons and the commission list of "com_wakeUp"
// for WakeUpUI.

#include "game/features/engagement/wakeup/WakeUpUI.h"

namespace ProjectApp {

class WakeUpUISkin : public WakeUpUI {
protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
