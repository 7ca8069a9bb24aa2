/*
 * Hands the texts and avatar loader of the row's view to WakeUpCommissionItem; without a view they
 * stay unset.
 */
#include "game/features/engagement/wakeup/WakeUpItemSkin.h"

namespace ProjectApp {

void WakeUpItemSkin::OnCreate() {
    WakeUpCommissionItem::OnCreate();
    auto* v = view.get();
    if (!v) return;
    pendingCommissionText = v->txt_pending;
    nickText = v->txt_nick;
    commissionText = v->txt_commission;
    iconLoader = v->ldr_avatar;
}

}  // namespace ProjectApp
