#pragma once
// The window that offers one board prop for a rewarded video: one page per
// prop (page = the prop's value), a video button and a close button, on the
// Top layer over the background mask, with both scale tweens, blocking board
// input while open. Made and owned by PropWindowUICtrl and opened with a
// PropWindowData; setting the data lets the controller bind the buttons and
// the page, then turns the video button's icon switch ("cont_icon", when the
// button has one) to its shown page. The texts are the package's own.
// Main thread only.

#include <any>
#include <functional>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G101_propWindow.h"

namespace ProjectApp {

class PropWindowUICtrl;

class PropWindowUI : public ZendricCore::BindingUI<G101_propWindow::com_getPropWindow> {
public:
    static constexpr const char* IconSwitchName = "cont_icon";
    static constexpr int IconShownPage = 0;

    // Shows the prop's page without raising the page controller's change event.
    void SetPropIndex(int index);
    // The page shown now; -1 without a view.
    int GetPropIndex() const;
    void SetCloseHandler(std::function<void()> handler);
    void SetVideoHandler(std::function<void()> handler);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;

private:
    PropWindowUICtrl& ctrl() const;
    void ShowVideoIcon();
};

}  // namespace ProjectApp
