/*
 * Fills the labels and the bar of the loading screen, skipping a part that is not there. Progress
 * only moves forward.
 */
#include "game/shell/screens/LoadingUI.h"

#include <utility>

#include "platform/Channel.h"

namespace ProjectApp {

using ZendricCore::UILayer;
using ZendricPlugin::BuildMode;

void LoadingUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS608_loading";
    info.componentName = "com_loading";
    info.layer = UILayer::Loading;
}

void LoadingUI::ShowServerLabel() {
    engine::GuiTextField* label = serverLabel.get();
    if (!label) return;
    switch (ZendricPlugin::Channel::GetBuildMode()) {
        case BuildMode::LocalDebug:
            label->SetText(TestServerLabel);
            break;
        case BuildMode::NetCheck:
        case BuildMode::NetRelease:
            // Cleared explicitly, so that no earlier text stays in the label.
            label->SetText("");
            break;
    }
}

void LoadingUI::ShowProgressText(const std::string& text) {
    if (engine::GuiTextField* label = progressLabel.get()) label->SetText(text);
}

void LoadingUI::SetProgress(int value, float duration, ZendricCore::Action<> onComplete) {
    engine::GuiProgressBar* bar = loadingBar.get();
    // After a call with 40, one with 40 or 30 is dropped, and its onComplete is not called.
    if (!bar || value <= lastProgress_) return;
    // Holds the target, not the bar's position, so later calls are compared with it even while the
    // tween is still running.
    lastProgress_ = value;
    engine::Tween tween = bar->TweenValue(value, duration);
    if (onComplete) tween.OnComplete([action = std::move(onComplete)] { action(); });
}

}  // namespace ProjectApp
