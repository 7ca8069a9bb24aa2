/*
 * Gathers the data of a confirm window through chained setters and sends it off in one dispatch
 * from Show. The layer is not part of that data: it is a static of CommonWindowUI, written as soon
 * as a builder is constructed or SetLayer is called, whether or not Show follows.
 */
#include "game/board/ConfirmWindowBuilder.h"

#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"

namespace ProjectApp {

namespace {

constexpr int32_t kPrimaryStyle = 0;
constexpr int32_t kSecondaryStyle = 1;

BtnData<CommonWindowUICtrl> Button(const std::string& text, const std::string& icon,
                                   ConfirmWindowBuilder::ButtonCallback callback, int32_t style) {
    BtnData<CommonWindowUICtrl> button(text, std::move(callback));
    // An empty icon leaves the button's own default in place instead of overwriting it with an
    // empty string.
    if (!icon.empty()) button.icon = icon;
    button.style = style;
    return button;
}

}  // namespace

ConfirmWindowBuilder::ConfirmWindowBuilder(const std::string& title, const std::string& content) {
    data_.title = title;
    data_.content = content;
    // Every new builder puts the shared layer back to Top, so a layer chosen through an earlier
    // builder does not carry over, and SetLayer has to come after the construction of the last
    // builder made before Show.
    CommonWindowUI::layer = ZendricCore::UILayer::Top;
}

ConfirmWindowBuilder& ConfirmWindowBuilder::SetSecondaryButton(const std::string& text, const std::string& icon,
                                                               ButtonCallback callback) {
    data_.secondButton = Button(text, icon, std::move(callback), kSecondaryStyle);
    return *this;
}

ConfirmWindowBuilder& ConfirmWindowBuilder::SetPrimaryButton(const std::string& text, const std::string& icon,
                                                             ButtonCallback callback) {
    data_.firstButton = Button(text, icon, std::move(callback), kPrimaryStyle);
    return *this;
}

ConfirmWindowBuilder& ConfirmWindowBuilder::SetShowClose(bool show) {
    data_.showClose = show;
    return *this;
}

ConfirmWindowBuilder& ConfirmWindowBuilder::OnOpen(std::function<void(CommonWindowUICtrl& ctrl)> onOpen) {
    data_.onOpen = std::move(onOpen);
    return *this;
}

ConfirmWindowBuilder& ConfirmWindowBuilder::SetLayer(ZendricCore::UILayer layer) {
    CommonWindowUI::layer = layer;
    return *this;
}

void ConfirmWindowBuilder::Show() {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonWindow, data_);
}

}  // namespace ProjectApp
