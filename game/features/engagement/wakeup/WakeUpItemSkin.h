#pragma once
// The commission row as its package builds it: takes the pending, nick and
// commission texts and the avatar loader of "com_wakeUpItem" for
// WakeUpCommissionItem.

#include "game/features/engagement/wakeup/WakeUpCommissionItem.h"

namespace ProjectApp {

class WakeUpItemSkin : public WakeUpCommissionItem {
public:
    explicit WakeUpItemSkin(engine::GuiObject* component) : WakeUpCommissionItem(component) {}

protected:
    void OnCreate() override;
};

}  // namespace ProjectApp
