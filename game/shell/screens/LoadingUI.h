#pragma once
// The launch loading screen ("LoadingUI", CS608_loading/com_loading on the
// Loading layer): a progress bar that only moves forward and a server label.
// It is shown through its skin (LoadingUISkin), which fills the two members
// from the package binding; without them both operations do nothing.
//
// SetProgress accepts a value only when it is above the last accepted one
// (0 for a new screen object, so each opening starts from 0) and tweens the bar
// to it with the toolkit's value tween; the completion action runs when that
// tween completes. ShowServerLabel writes "TestServer" in local-debug builds
// and the empty text in the network builds. ShowProgressText writes what the
// start-up is doing under the bar (content extraction and downloads report
// there). Main thread only.

#include <string>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/core/Callback.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS608_loading.h"

namespace ProjectApp {

class LoadingUI : public ZendricCore::BindingUI<CS608_loading::com_loading> {
public:
    static constexpr const char* ScreenName = "LoadingUI";
    static constexpr const char* TestServerLabel = "TestServer";

    void ShowServerLabel();
    // Moves the bar to `value` over `duration` seconds, then runs `onComplete`
    // (may be empty); a value not above the last accepted one changes nothing.
    void SetProgress(int value, float duration, ZendricCore::Action<> onComplete);
    void ShowProgressText(const std::string& text);
    int lastProgress() const { return lastProgress_; }

protected:
    // Made only as its skin, the one class that knows the package component.
    LoadingUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;

    // Filled by the skin once the view exists.
    engine::Ref<engine::GuiTextField> serverLabel;
    engine::Ref<engine::GuiTextField> progressLabel;
    engine::Ref<engine::GuiProgressBar> loadingBar;

private:
    int lastProgress_ = 0;
};

}  // namespace ProjectApp
