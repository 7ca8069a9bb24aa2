#pragma once
// The general-purpose dialog: a title, a content text, one or two dialog
// buttons described by BtnData records and an optional close button, on the
// Top layer over the default mask, with both scale tweens, blocking board
// input while open. Made and owned by CommonWindowUICtrl, opened with a
// CommonWindowData.
//
// The buttons take no touches while the open tween runs and from the start
// of the close on, so that no click lands on a window that is not fully there;
// with open tweens switched off they are live at once.
// The close button asks the controller to close the window.

#include <any>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV304_commonWindow.h"

namespace ProjectApp {

class CommonWindowUICtrl;

class CommonWindowUI : public ZendricCore::BindingUI<KV304_commonWindow::com_commonWindow> {
public:
    static constexpr int OneButtonPage = 0;
    static constexpr int TwoButtonsPage = 1;
    // The layer every confirm window opens on.
    static inline ZendricCore::UILayer layer = ZendricCore::UILayer::Top;

    // The current content text; empty without a view.
    std::string GetContent() const;
    bool IsTwoButtons() const;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnOpenAnimEnd() override;
    void OnClose() override;

private:
    CommonWindowUICtrl& ctrl() const;
    void SetButtonsTouchable(bool touchable) const;
};

}  // namespace ProjectApp
