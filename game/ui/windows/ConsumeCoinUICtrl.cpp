/*
 * Turns open requests into one running text at a time. OpenUI stores the request, creates the
 * screen and opens it; the screen's OnOpen then calls Play, which reads the stored copy. So data_
 * and screen_ must both be set before Open is called.
 */
#include "game/ui/windows/ConsumeCoinUICtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/ui/BaseUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/ConsumeCoinUI.h"

namespace ProjectApp {

using ZendricCore::UICtrlDispatcher;

uint32_t ConsumeCoinUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenConsumeCoin;
}
uint32_t ConsumeCoinUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseConsumeCoin;
}

void ConsumeCoinUICtrl::OpenUI(const std::any& data) {
    const auto* coinData = ZendricCore::PayloadAs<ConsumeCoinData>(data, "ConsumeCoinUICtrl");
    // This runs even while a text shows, and a payload of another type clears the stored data.
    data_ = coinData ? std::optional<ConsumeCoinData>(*coinData) : std::nullopt;
    // Without data the text would never drift nor close, and would hold off every later request.
    if (screen_ || !data_) return;
    screen_ = ZendricCore::BaseUI::Create<ConsumeCoinUI>(this);
    screen_->Open(data);
}

void ConsumeCoinUICtrl::CloseUI(const std::any&) {
    if (!screen_) return;
    // A screen already marked closed is not closed twice; the controller's share of it is dropped
    // either way.
    if (!screen_->isClose) screen_->Close();
    screen_.reset();
}

void ConsumeCoinUICtrl::Play() {
    if (!data_ || !screen_) return;
    screen_->SetText(data_->text.value_or(std::string{}));
    screen_->SetColor(data_->color);
    screen_->StartDrift({data_->position.x, data_->position.y}, data_->direction, data_->duration);
    screen_->SetFontSize(data_->fontSize);
}

}  // namespace ProjectApp
