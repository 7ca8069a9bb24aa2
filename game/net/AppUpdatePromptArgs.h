#pragma once
// The request record of the application update prompt: the login reply's
// `Update` record and, for the optional prompt, the action that lets the login
// go on once the prompt closes (empty for the forced prompt, which leaves the
// login where it stopped). UICtrlMsg OpenUpdatePrompt (1) carries it by value.

#include "framework/core/Callback.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

struct AppUpdatePromptArgs {
    Protocol::Update update;
    ZendricCore::Action<> onContinue;
};

}  // namespace ProjectApp
