#pragma once
// Asks the screens for the application update prompt. The optional prompt
// carries the login reply's `Update` record with the action that lets the
// login go on once the player closes it; the forced prompt carries the record
// alone, since a required update leaves the login where it stopped. The
// update screen's controller answers both (UICtrlMsg OpenUpdatePrompt and
// OpenForcedUpdate). Main thread only.

#include "framework/core/Callback.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp::AppUpdatePrompt {

void ShowOptional(const Protocol::Update& update, ZendricCore::Action<> onContinue);
void ShowForced(const Protocol::Update& update);

}  // namespace ProjectApp::AppUpdatePrompt
