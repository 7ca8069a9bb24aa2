#include "game/features/cashout/paypal/PaypalSideScreen.h"

#include <memory>

namespace ProjectApp::PaypalSideScreen {

void Describe(ZendricCore::UIInfo& info, const char* componentName) {
    info.packageName = PackageName;
    info.componentName = componentName;
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void CloseOnClick(ZendricCore::BaseUI& screen, engine::GuiButton& button, const char* title) {
    button.SetTitle(title);
    std::weak_ptr<ZendricCore::BaseUI> self = screen.weak_from_this();
    button.onClick().Add([self] {
        if (auto ui = self.lock()) ui->RequestClose();
    });
}

}  // namespace ProjectApp::PaypalSideScreen
