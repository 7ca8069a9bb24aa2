/*
 * Turns each call into one UI dispatcher message; the player's answer can come back only through
 * the optional prompt's action.
 */
#include "game/net/AppUpdatePrompt.h"

#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/AppUpdatePromptArgs.h"

namespace ProjectApp::AppUpdatePrompt {

using namespace ZendricCore;

void ShowOptional(const Protocol::Update& update, Action<> onContinue) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenUpdatePrompt,
                                          Payload{AppUpdatePromptArgs{update, std::move(onContinue)}});
}

// The payload is the bare record, not an AppUpdatePromptArgs, so a listener unpacks the two
// messages as different types.
void ShowForced(const Protocol::Update& update) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenForcedUpdate, Payload{update});
}

}  // namespace ProjectApp::AppUpdatePrompt
