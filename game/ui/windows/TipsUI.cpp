#include "game/ui/windows/TipsUI.h"

#include <memory>

namespace ProjectApp {

using ZendricCore::UIInfo;

void TipsUI::SetUIInfo(UIInfo& info) {
    info.packageName = "C505_tips";
    info.componentName = "com_tips";
    info.layer = ZendricCore::UILayer::Highest;
}

void TipsUI::OnOpen(const std::any& data) {
    const auto* text = std::any_cast<std::string>(&data);
    ShowTip(text ? std::optional<std::string>(*text) : std::nullopt);
}

void TipsUI::ShowTip(const std::optional<std::string>& text) {
    if (!tipText) return;
    tipText->SetText(text.value_or(std::string{}));
    if (!tipTransition) return;
    // The screen may be gone by the end (closed earlier by its close message).
    std::weak_ptr<BaseUI> self = weak_from_this();
    tipTransition->Play(1, 0, [self] {
        if (auto ui = self.lock(); ui && !ui->isClose) ui->RequestClose();
    });
}

}  // namespace ProjectApp
