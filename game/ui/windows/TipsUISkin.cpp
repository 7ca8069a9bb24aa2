/*
 * Hands the nested text field and transition to TipsUI, leaving both null when the view or its tip
 * content is absent.
 */
#include "game/ui/windows/TipsUISkin.h"

namespace ProjectApp {

void TipsUISkin::OnCreate() {
    TipsUI::OnCreate();
    auto* v = binding();
    if (!v || !v->com_tipContent) return;
    tipText = v->com_tipContent->txt_message.get();
    tipTransition = v->com_tipContent->trans_show;
}

}  // namespace ProjectApp
