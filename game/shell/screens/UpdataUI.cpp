#include "game/shell/screens/UpdataUI.h"

#include "framework/core/LogUtil.h"
#include "game/shell/screens/UpdataUICtrl.h"

namespace ProjectApp {

using namespace ZendricCore;

void UpdataUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_gameUpdate";
    info.layer = UILayer::System;
    info.isMask = true;
    info.isOpenAnim = true;
}

void UpdataUI::BindButtons() {
    auto* view = binding();
    if (!view) return;
    const engine::GuiHandler handler(this, &UpdataUI::OnClickButton);
    if (view->btn_update) view->btn_update->onClick().Add(handler);
    if (view->btn_close) view->btn_close->onClick().Add(handler);
}

void UpdataUI::OnClickButton(engine::GuiEvent& event) {
    auto* view = binding();
    auto* ctrl = dynamic_cast<UpdataUICtrl*>(uiCtrl);
    if (!view || !ctrl) {
        LogUtil::LogErrorFormat("[{0}]Click without a view or an update controller", tag);
        return;
    }
    if (event.sender == view->btn_update.get()) {
        ctrl->OpenStore();
    } else if (event.sender == view->btn_close.get()) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
