#include "game/features/cashout/paypal/PaypalDescUI.h"

#include <memory>

namespace ProjectApp {

void PaypalDescUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV512_PaypleRedeem";
    info.componentName = "com_desc";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void PaypalDescUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->SetTitle("CLOSE");
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_close->onClick().Add([self] {
        if (auto ui = self.lock()) ui->RequestClose();
    });
}

}  // namespace ProjectApp
