#pragma once
// The controller of the developer tools panel: UICtrlMsg OpenKvTools opens
// it once (an open while it shows does nothing), CloseKvTools closes it.
// It never opens in a release build: the build is asked of the current
// platform channel at each open, and no channel reads as a release build.
// Main thread only.

#include <any>
#include <cstdint>

#include "framework/module/ModuleBases.h"
#include "game/shell/tools/KvToolsUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class KvToolsUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open panel, or null.
    KvToolsUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<KvToolsUI> screen_;
};

}  // namespace ProjectApp
