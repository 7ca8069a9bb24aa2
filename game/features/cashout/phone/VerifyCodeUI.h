#pragma once
// The code screen ("CS612_amazon_sns/com_verify_code_2", Highest layer,
// updated every frame), opened with the number the code went to: the prompt
// "Enter the code that was sent to" with the number in cyan on a second line,
// the code input, the confirm button ("CONFIRM", which sends the code as
// typed), the privacy-policy link and the terms text. The Back key closes
// the screen. Made and owned by VerifyCodeUICtrl. Main thread only.

#include <any>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS612_amazon_sns.h"

namespace ProjectApp {

class VerifyCodeUICtrl;

class VerifyCodeUI : public ZendricCore::BindingUI<CS612_amazon_sns::com_verify_code_2> {
public:
    static constexpr const char* ConfirmTitle = "CONFIRM";
    static constexpr const char* CodePrompt = "Code";
    static constexpr const char* PrivacyText = "Privacy Policy";

    // The prompt's rich text for the number.
    static std::string PromptFor(const std::string& number);
    void OnClickConfirm();
    const std::string& number() const { return number_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnUpdate() override;

private:
    VerifyCodeUICtrl& ctrl() const;

    std::string number_;
};

}  // namespace ProjectApp
