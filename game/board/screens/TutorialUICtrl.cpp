/*
 * Holds one screen together with the action that waits for it to close. An open stores the action
 * only when it creates the screen, a close drops the screen and then runs the action once, and
 * disposal drops both without running it. The listener pair wraps one message of its own around
 * the base class's registration.
 */
#include "game/board/screens/TutorialUICtrl.h"

#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;

uint32_t TutorialUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenTutorial; }
uint32_t TutorialUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseTutorial; }

void TutorialUICtrl::OpenUI(const std::any& data) {
    if (!screen_.Open(this, data)) return;
    // The pointer form of any_cast gives null for empty or other data instead of throwing. It
    // matches the exact type, so a bare lambda counts as no action.
    const auto* action = std::any_cast<CloseAction>(&data);
    closeAction_ = action ? *action : CloseAction{};
}

void TutorialUICtrl::CloseUI(const std::any&) {
    // With no screen up, a close does nothing and leaves closeAction_ alone.
    if (!screen_.IsLive()) return;
    screen_.CloseAndDrop();
    // Taken first: the action may open the tutorial again.
    if (CloseAction action = std::exchange(closeAction_, nullptr)) action();
}

void TutorialUICtrl::OnDispose() {
    // A flow still waiting is not run into a controller that is going away.
    closeAction_ = nullptr;
    screen_.CloseAndDrop();
}

void TutorialUICtrl::OnLoginDaysChanged(const std::any&) {
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) local->SetIsShowTodayTutorial(false);
}

void TutorialUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginDaysChanged,
                                           CtrlDispatcher::Callback(this, &TutorialUICtrl::OnLoginDaysChanged));
}

void TutorialUICtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginDaysChanged,
                                              CtrlDispatcher::Callback(this, &TutorialUICtrl::OnLoginDaysChanged));
    BaseUICtrl::RemoveListener();
}

}  // namespace ProjectApp
