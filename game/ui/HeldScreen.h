#pragma once
// The one screen object a screen controller holds. A screen object
// serves one opening, so the holder makes a new one for an open request only
// when it holds none that is still live; a held screen that the screen manager
// closed on its own (or that failed to open) counts as none, so the next
// request opens the screen again instead of being ignored for the rest of the
// run. Closing asks the held screen to close and drops it. The screen is
// shared with the screen manager, which keeps it while it is open.
// Main thread only.

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "framework/ui/BaseUI.h"

namespace ProjectApp {

template <typename TScreen>
class HeldScreen {
public:
    // Whether a screen is held that has not closed.
    bool IsLive() const { return screen_ && !screen_->isClose; }
    // Whether a screen is held, closed by the screen manager or not.
    bool IsHeld() const { return screen_ != nullptr; }
    TScreen* get() const { return IsLive() ? screen_.get() : nullptr; }

    // Makes a new screen for the controller and opens it with the data, unless
    // a live one is held. `screenName` replaces the class name as the screen's
    // name when given (a skin is shown under its base screen's name). Returns
    // whether a new screen was opened.
    bool Open(ZendricCore::BaseUICtrl* ctrl, const std::any& data, const std::string& screenName = {}) {
        if (IsLive()) return false;
        screen_ = ZendricCore::BaseUI::Create<TScreen>(ctrl);
        if (!screenName.empty()) screen_->uiName = screenName;
        screen_->Open(data);
        if (screen_ && !screen_->isOpen) screen_.reset();
        return screen_ != nullptr;
    }

    // Asks the held screen to close (a closed one ignores it) and drops it.
    // The reference goes first, so a hook that asks again finds nothing.
    void CloseAndDrop() {
        std::shared_ptr<TScreen> screen = std::move(screen_);
        if (screen) screen->Close();
    }

private:
    std::shared_ptr<TScreen> screen_;
};

}  // namespace ProjectApp
