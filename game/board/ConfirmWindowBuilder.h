#pragma once
// A builder of one common confirm window: title, content, whether the close
// button shows, the hook run when the window takes its data, and one or two
// buttons. The primary button shows in both layouts (style 0); a secondary
// button (style 1, with an icon) switches the window to its two-button
// layout. A button without a callback closes the window when clicked. Show
// hands the data to the common window (UICtrlMsg OpenCommonWindow); a builder
// opens one window. Main thread only.

#include <functional>
#include <string>

#include "framework/ui/UIDefine.h"
#include "game/ui/windows/CommonWindowData.h"

namespace ProjectApp {

class CommonWindowUICtrl;

class ConfirmWindowBuilder {
public:
    using ButtonCallback = std::function<void(CommonWindowUICtrl& ctrl)>;

    // Also puts the common window on the top layer.
    ConfirmWindowBuilder(const std::string& title, const std::string& content);

    ConfirmWindowBuilder& SetSecondaryButton(const std::string& text, const std::string& icon,
                                             ButtonCallback callback);
    ConfirmWindowBuilder& SetPrimaryButton(const std::string& text, const std::string& icon,
                                           ButtonCallback callback);
    ConfirmWindowBuilder& SetShowClose(bool show);
    ConfirmWindowBuilder& OnOpen(std::function<void(CommonWindowUICtrl& ctrl)> onOpen);
    // The layer of the common window for this and later windows.
    ConfirmWindowBuilder& SetLayer(ZendricCore::UILayer layer);
    void Show();

    const CommonWindowData& data() const { return data_; }

private:
    CommonWindowData data_;
};

}  // namespace ProjectApp
