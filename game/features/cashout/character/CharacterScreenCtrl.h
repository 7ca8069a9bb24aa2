#pragma once
// The shape every character side screen's controller shares: its open id
// opens the screen unless one is open (a screen that needs a card's record
// ignores an open without one, after a warning), its close id asks an open
// screen to close and forgets it. Each controller is a class of its own
// (registered under its own name) that names its screen and its two ids.
// Main thread only.

#include <any>
#include <cstdint>

#include "framework/core/LogUtil.h"
#include "framework/module/ModuleBases.h"
#include "game/data/player/CharacterData.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

// What an open request must carry.
enum class CharacterScreenPayload { None, Record };

template <typename TScreen, uint32_t OpenMsg, uint32_t CloseMsg, CharacterScreenPayload Needs>
class CharacterScreenCtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override { return OpenMsg; }
    uint32_t GetCloseUIMsg() const override { return CloseMsg; }

    void OpenUI(const std::any& data) override {
        if (Needs == CharacterScreenPayload::Record && !std::any_cast<CharacterData>(&data)) {
            ZendricCore::LogUtil::LogWarningFormat("[{0}] an open without its card's record is ignored",
                                                   TScreen::kScreenName);
            return;
        }
        screen_.Open(this, data);
    }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open screen, or null.
    TScreen* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { CloseUI({}); }

private:
    HeldScreen<TScreen> screen_;
};

}  // namespace ProjectApp
