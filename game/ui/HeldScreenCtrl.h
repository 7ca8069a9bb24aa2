#pragma once
// The screen controller of the shape "open unless held, close and forget":
// its open id opens the screen unless a live one is held (each opening makes
// a new screen object, see HeldScreen), its close id asks the held screen to
// close and drops it, and Dispose does the same. A controller whose screen is
// a skin shown under its base screen's name passes that name to the
// constructor. A controller that opens or closes with more to do overrides
// OpenUI or CloseUI and works on `held()`; one that listens to more ids
// overrides AddListener and RemoveListener, calling these first. Each
// controller stays a class of its own, registered under its own name.
// Main thread only.

#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

template <typename TScreen, uint32_t OpenMsg, uint32_t CloseMsg>
class HeldScreenCtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override { return OpenMsg; }
    uint32_t GetCloseUIMsg() const override { return CloseMsg; }
    void OpenUI(const std::any& data) override { screen_.Open(this, data, shownName_); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open screen, or null.
    TScreen* screen() const { return screen_.get(); }

protected:
    HeldScreenCtrl() = default;
    // The screen is shown under `shownName` instead of its class's name.
    explicit HeldScreenCtrl(std::string shownName) : shownName_(std::move(shownName)) {}

    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

    HeldScreen<TScreen>& held() { return screen_; }
    const std::string& shownName() const { return shownName_; }

private:
    HeldScreen<TScreen> screen_;
    std::string shownName_;
};

}  // namespace ProjectApp
