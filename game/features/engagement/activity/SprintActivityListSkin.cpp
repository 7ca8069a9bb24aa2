/*
 * Copies the row's widgets from its generated view into the members ActivityRow works with; a
 * missing view or icon frame leaves the matching members as they were.
 */
#include "game/features/engagement/activity/SprintActivityListSkin.h"

namespace ProjectApp {

void SprintActivityListSkin::OnCreate() {
    ActivityRow::OnCreate();
    auto* v = view.get();
    if (!v) return;
    titleText = v->txt_title;
    goButton = v->btn_go;
    if (auto* frame = v->com_iconFrame.get()) iconLoader = frame->ldr_icon;
}

}  // namespace ProjectApp
