#pragma once
// The controller of the phone-number screen: UICtrlMsg 10067 opens it, 10068
// closes it, 10071 (a VerifyCodeRequestArgs) shows the country picked in the
// country list. The country selected on the number screen is shared by the
// three phone screens (the list scrolls to it) and outlives them.
//
// SendGetVerifyCode sends C2S_get_verify_code with the number, keeps it as
// the last number and shows the waiting screen (10037). Every reply
// S2C_get_verify_code hides the waiting screen (10038), so that no reply
// leaves it up; then:
// - an `err` text: a tip with that text (10051) and the number screen closes;
// - status 200: the code screen opens with the last number (10072) and the
//   number screen closes;
// - any other status (an empty `err` included): the number screen stays
//   open, so the player can send again.
// The number is logged only masked. Main thread only.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/phone/GetVerifyCodeUI.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/HeldScreenCtrl.h"
#include "game/features/cashout/phone/VerifyCodeRequestArgs.h"

namespace ProjectApp {

class GetVerifyCodeUICtrl
    : public HeldScreenCtrl<GetVerifyCodeUI, UICtrlMsg::OpenGetVerifyCode, UICtrlMsg::CloseGetVerifyCode> {
public:
    static constexpr const char* TAG = "GetVerifyCodeUICtrl";
    static constexpr const char* DefaultCountry = "CN";
    static constexpr int32_t SentStatus = 200;

    GetVerifyCodeUICtrl();

    void OpenUI(const std::any& data) override;

    void OnCountrySelected(const ZendricCore::Payload& payload);
    // False (logged) when the message could not be written to the connection.
    bool SendGetVerifyCode(const std::string& number);

    // The built-in countries, parsed anew at each call.
    static std::vector<VerifyCodeRequestArgs> GetCountries();
    static std::optional<VerifyCodeRequestArgs> FindCountry(const std::string& isoCode);
    static const std::optional<VerifyCodeRequestArgs>& SelectedCountry() { return selectedCountry_; }
    static void SetSelectedCountry(std::optional<VerifyCodeRequestArgs> country) {
        selectedCountry_ = std::move(country);
    }

    const std::string& lastNumber() const { return lastNumber_; }

protected:
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnServerMsg(const ZendricCore::WSNetDispatcher::Message& message);

    static inline std::optional<VerifyCodeRequestArgs> selectedCountry_;
    std::string lastNumber_;
    ZendricCore::WSNetDispatcher::Callback replyListener_;
};

}  // namespace ProjectApp
