/*
 * Copies the built component's widgets into RaffleRulesUI's members; without a binding they stay
 * null and InitView skips them.
 */
#include "game/features/engagement/raffle/RaffleRulesUISkin.h"

namespace ProjectApp {

void RaffleRulesUISkin::OnCreate() {
    RaffleRulesUI::OnCreate();
    auto* v = binding();
    if (!v) return;
    pageController = v->ctrl_page;
    closeButton = v->btn_close;
    rulesList = v->list_rules;
}

}  // namespace ProjectApp
