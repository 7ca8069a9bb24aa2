#pragma once
// The test-server watermark ("WaterMaskUI", CS603_gameWindows/com_waterMask on
// the System layer): one line with the player's invite code, prefixed with
// "TestServer_" in local-debug builds. The text is set at each opening and
// does not follow later changes of the code. Main thread only.

#include <any>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS603_gameWindows.h"

namespace ProjectApp {

class WaterMaskUI : public ZendricCore::BindingUI<CS603_gameWindows::com_waterMask> {
public:
    static constexpr const char* TestServerPrefix = "TestServer_";

    void ShowText();

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any&) override { ShowText(); }
};

}  // namespace ProjectApp
