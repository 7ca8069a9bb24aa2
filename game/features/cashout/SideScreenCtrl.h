#pragma once
// The controller every cash-out side screen shares (the PayPal and character
// screens' account and game-ID entries, histories, rules and help pages), a
// HeldScreenCtrl: its open id opens the screen unless one is open, its close
// id asks an open screen to close and forgets it; each open makes a new
// screen object. A
// screen that serves one record (TRecord, not void) opens only with that
// record as its payload: an open without it is logged and ignored. Each
// controller is a class of its own, registered under its own name, naming
// its screen (with its ScreenName), its two ids and its record. No server
// listener. Main thread only.

#include <any>
#include <cstdint>
#include <type_traits>

#include "framework/core/LogUtil.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

template <typename TScreen, uint32_t OpenMsg, uint32_t CloseMsg, typename TRecord = void>
class SideScreenCtrl : public HeldScreenCtrl<TScreen, OpenMsg, CloseMsg> {
public:
    void OpenUI(const std::any& data) override {
        if constexpr (!std::is_void_v<TRecord>) {
            if (!std::any_cast<TRecord>(&data)) {
                ZendricCore::LogUtil::LogWarningFormat("[{0}] an open without its record is ignored",
                                                       TScreen::ScreenName);
                return;
            }
        }
        this->held().Open(this, data);
    }
};

}  // namespace ProjectApp
