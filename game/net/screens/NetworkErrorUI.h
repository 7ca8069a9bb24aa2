#pragma once
// The network-error screen ("NetworkErrorUI", CS603_gameWindows/com_networkError
// on the System layer, over a mask): tells the player that an action needed
// the server while the client was not logged in. Its component has no binding
// class; the screen binds nothing. Main thread only.

#include "framework/ui/BaseUI.h"

namespace ProjectApp {

class NetworkErrorUI : public ZendricCore::BaseUI {
public:
    // For a close button of the component: asks the controller to close the screen.
    void RequestCloseOnClick() { RequestClose(); }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
};

}  // namespace ProjectApp
