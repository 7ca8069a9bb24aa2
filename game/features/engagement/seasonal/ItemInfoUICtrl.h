#pragma once
// The seasonal item info's controller, registered as "ItemInfoUICtrl":
// UICtrlMsg OpenItemInfo (10081) with a ChristmasTaskDate opens the info
// unless it is open (an open without a task is logged and ignored);
// CloseItemInfo (10082) closes it. Main thread only.

#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/engagement/seasonal/ItemInfoUI.h"

namespace ProjectApp {

class ItemInfoUICtrl : public SideScreenCtrl<ItemInfoUI, UICtrlMsg::OpenItemInfo, UICtrlMsg::CloseItemInfo,
                                             ChristmasTaskDate> {};

}  // namespace ProjectApp
