#include "framework/core/AppRunFlags.h"

#include "framework/core/NetConst.h"

namespace ZendricCore {

bool AppRunFlags::IsServerReady() {
    const bool open = ConnectionOpenQuery && ConnectionOpenQuery();
    return open && NetConst::IsNetAvailable() && IsLoggedIn;
}

void AppRunFlags::Reset() {
    IsLoggedIn = false;
    IsStartUpDone = false;
    IsGamePaused = false;
    IsReconnectPromptAllowed = true;
    ConnectionOpenQuery = nullptr;
    ConnectionTextModeQuery = nullptr;
}

}  // namespace ZendricCore
