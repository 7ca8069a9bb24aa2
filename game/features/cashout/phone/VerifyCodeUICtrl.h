#pragma once
// The controller of the code screen: UICtrlMsg 10072 (the number, a
// std::string) opens it, 10073 closes it; an open request without a number
// is logged and ignored, since the screen could not say where the code went.
//
// SendVerifyCode keeps the number as the last number, sends C2S_verify_code
// with the number and the code as typed (trimmed; the client does not check
// it) and shows the waiting screen (10037). Every reply S2C_verify_code
// hides the waiting screen (10038), so that no reply leaves it up; then:
// - an `err` text: a tip with that text (10051) and the code screen closes;
// - status 200: the number is handed on as a number the phone confirmed
//   (ChannelRawMsg 3 with the last number on the channel dispatcher) and the
//   code screen closes;
// - any other status (an empty `err` included): the screen stays open, so
//   the player can confirm again.
// The number is logged only masked. Main thread only.

#include <any>
#include <cstdint>
#include <string>

#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/phone/VerifyCodeUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class VerifyCodeUICtrl : public HeldScreenCtrl<VerifyCodeUI, UICtrlMsg::OpenVerifyCode, UICtrlMsg::CloseVerifyCode> {
public:
    static constexpr const char* TAG = "VerifyCodeUICtrl";
    static constexpr int32_t VerifiedStatus = 200;

    VerifyCodeUICtrl();

    void OpenUI(const std::any& data) override;

    bool SendVerifyCode(const std::string& number, const std::string& code);

    const std::string& lastNumber() const { return lastNumber_; }

protected:
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnS2CVerifyCode(const ZendricCore::WSNetDispatcher::Message& message);

    std::string lastNumber_;
    ZendricCore::WSNetDispatcher::Callback replyListener_;
};

}  // namespace ProjectApp
