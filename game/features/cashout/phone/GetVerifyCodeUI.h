#pragma once
// The phone-number screen ("CS612_amazon_sns/com_get_verify_code", Highest
// layer, updated every frame): the flag of the selected country (a click
// opens the country list, UICtrlMsg 10069), the number input, the send button
// ("SEND CODE"), the privacy-policy link and the terms text.
//
// Each opening selects China (+86) and shows "+86" in the input. While the
// player types, the number's start picks the country whose dial code it
// begins with (the first in list order), and a number growing by a character
// gets the separators of its country (PhoneNumbers::WithSeparator); a number
// that gets shorter never does. Sending removes spaces and dashes and asks
// for a code only when the cleaned number matches PhoneNumbers::IsSendable;
// otherwise nothing happens. The Back key closes the screen. Made and owned
// by GetVerifyCodeUICtrl. Main thread only.

#include <any>
#include <cstddef>

#include "framework/ui/BindingUI.h"
#include "game/features/cashout/phone/VerifyCodeRequestArgs.h"
#include "game/ui/bindings/CS612_amazon_sns.h"

namespace ProjectApp {

class GetVerifyCodeUICtrl;

class GetVerifyCodeUI : public ZendricCore::BindingUI<CS612_amazon_sns::com_get_verify_code> {
public:
    static constexpr const char* SendTitle = "SEND CODE";
    static constexpr const char* PrivacyText = "Privacy Policy";
    static constexpr const char* NumberPrompt = "Phone number";

    // Empties the input, shows the country's flag and "+" with its dial code,
    // and makes it the selected country.
    void SetCountry(const VerifyCodeRequestArgs& country);
    // The player changed the number text.
    void OnNumberChanged();
    void OnClickSend();

    bool recognised() const { return recognised_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnUpdate() override;

private:
    GetVerifyCodeUICtrl& ctrl() const;
    void ShowFlag(const VerifyCodeRequestArgs& country);

    bool recognised_ = true;
    size_t previousLength_ = 0;
};

}  // namespace ProjectApp
