#pragma once
// The common controller of the PayPal side screens (account entry, history,
// congratulations, description, info): its open id opens the screen when it
// holds none that is live, its close id closes and forgets it. A screen that
// serves one redeem request (RecordRule::Required) opens only with a
// RedeemData payload; a request without one is ignored. Each open makes a new
// screen object. No server listener. Main thread only.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/data/player/RedeemData.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

enum class RecordRule { None, Required };

template <typename TScreen, uint32_t OpenMsg, uint32_t CloseMsg, RecordRule Rule>
class PaypalSideScreenCtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override { return OpenMsg; }
    uint32_t GetCloseUIMsg() const override { return CloseMsg; }

    void OpenUI(const std::any& data) override {
        if constexpr (Rule == RecordRule::Required) {
            if (!ZendricCore::PayloadAs<RedeemData>(data, TScreen::ScreenName)) return;
        }
        screen_.Open(this, data);
    }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open screen, or null.
    TScreen* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { screen_.CloseAndDrop(); }

private:
    HeldScreen<TScreen> screen_;
};

}  // namespace ProjectApp
