/*
 * Holds one screen and one close action for the UI controller base, which calls these overrides
 * for the open and close messages. Closing drops the screen before the action runs, while disposal
 * drops both and runs nothing.
 */
#include "game/ui/rewards/PassLevelRewardUICtrl.h"

#include <utility>

#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

uint32_t PassLevelRewardUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenPassLevelReward;
}
uint32_t PassLevelRewardUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::ClosePassLevelReward;
}

void PassLevelRewardUICtrl::OpenUI(const std::any& data) {
    if (data.has_value()) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. The match is
        // exact, so a bare lambda counts as other data.
        const auto* action = std::any_cast<CloseAction>(&data);
        closeAction_ = action ? *action : CloseAction{};
    }
    screen_.Open(this, {}, PassLevelRewardUI::ScreenName);
}

void PassLevelRewardUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
    // Taken out first: the action may open the screen again.
    if (CloseAction action = std::exchange(closeAction_, {})) action();
}

void PassLevelRewardUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    closeAction_ = {};
}

}  // namespace ProjectApp
