/*
 * Places the network-error screen on the System layer, with per-frame updates and a mask behind
 * it.
 */
#include "game/net/screens/NetworkErrorUI.h"

namespace ProjectApp {

using ZendricCore::UILayer;

void NetworkErrorUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_networkError";
    info.layer = UILayer::System;
    info.isUpdate = true;
    info.isMask = true;
}

}  // namespace ProjectApp
