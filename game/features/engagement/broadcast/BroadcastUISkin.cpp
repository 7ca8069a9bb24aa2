/*
 * Reaches through the generated binding into the nested banner component and hands its parts to
 * BroadcastUI. If the binding or the nested component is missing, the members stay null, which
 * BroadcastUI checks before it uses them.
 */
#include "game/features/engagement/broadcast/BroadcastUISkin.h"

namespace ProjectApp {

void BroadcastUISkin::OnCreate() {
    BroadcastUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    auto* banner = v->com_banner.get();
    if (!banner) return;
    firstText = banner->txt_first;
    secondText = banner->txt_second;
    showTransition = banner->trans_show;
    hideTransition = banner->trans_hide;
}

}  // namespace ProjectApp
