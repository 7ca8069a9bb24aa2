#pragma once
// The controller of the network-error screen: CtrlMsg OpenNetworkError opens
// it once (requests while it shows do nothing). It closes when the client logs
// in (CtrlMsg LoginSucceed, ReloginSucceed or WeakNetworkLogin): the screen has
// no button of its own that closes it, and a login is what it waits for, so
// without this its mask would stay over the game. Main thread only.

#include <any>

#include "framework/module/ModuleBases.h"
#include "game/net/screens/NetworkErrorUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class NetworkErrorUICtrl : public ZendricCore::BaseUICtrl {
public:
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // The open screen, or null.
    NetworkErrorUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnLoggedIn(const std::any&) { CloseUI({}); }

    HeldScreen<NetworkErrorUI> screen_;
};

}  // namespace ProjectApp
