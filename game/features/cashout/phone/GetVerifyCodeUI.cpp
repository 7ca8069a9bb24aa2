/*
 * Drives the phone-number entry, turning each edit of the input into a selected country, a flag
 * and a grouped number. Opening the screen seeds the input through SetCountry, and later edits
 * arrive in OnNumberChanged. The text length kept between edits tells typing from deleting. The
 * selected country lives in the controller class, not here, so it is written there on each change.
 * Sending hands the controller a number stripped of its grouping.
 */
#include "game/features/cashout/phone/GetVerifyCodeUI.h"

#include <optional>
#include <string>

#include "engine/scene/Host.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/phone/GetVerifyCodeUICtrl.h"
#include "game/features/cashout/phone/PhoneNumbers.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

void GetVerifyCodeUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.componentName = "com_get_verify_code";
    info.layer = ZendricCore::UILayer::Highest;
    // OnUpdate polls the Back key, so the screen depends on this flag to be closed by it.
    info.isUpdate = true;
}

// The cast is unchecked: this screen must only be opened by a GetVerifyCodeUICtrl.
GetVerifyCodeUICtrl& GetVerifyCodeUI::ctrl() const {
    return static_cast<GetVerifyCodeUICtrl&>(*uiCtrl);
}

void GetVerifyCodeUI::OnSetData(const std::any&) {
    auto* v = binding();
    if (!v) return;
    if (const std::optional<VerifyCodeRequestArgs> china = GetVerifyCodeUICtrl::FindCountry(GetVerifyCodeUICtrl::DefaultCountry))
        SetCountry(*china);
    v->ldr_flag->onClick().Set([] {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCountryListDialog, ZendricCore::Payload{});
    });
    v->btn_send_sms->SetTitle(SendTitle);
    v->btn_send_sms->onClick().Set([this] { OnClickSend(); });
    v->input_phone->SetPromptText(NumberPrompt);
    v->input_phone->onChanged().Set([this] { OnNumberChanged(); });
    v->btn_privacy->txt0->SetText(PrivacyText);
    v->btn_privacy->onClick().Set([] {
        if (engine::Host* host = engine::Host::TryCurrent()) host->OpenURL(AppCommonVOStatic::PrivacyPolicyLink);
    });
}

void GetVerifyCodeUI::OnUpdate() {
    engine::Host* host = engine::Host::TryCurrent();
    if (host && host->GetKeyDown(engine::KeyCode::Escape)) ctrl().CloseUI({});
}

void GetVerifyCodeUI::ShowFlag(const VerifyCodeRequestArgs& country) {
    auto* v = binding();
    if (!v) return;
    v->ldr_flag->SetURL(IconUrlHelper::Instance().GetNationFlagUrl(country.isoCode).value_or(std::string()));
}

void GetVerifyCodeUI::SetCountry(const VerifyCodeRequestArgs& country) {
    auto* v = binding();
    if (!v) return;
    v->input_phone->SetText("+" + country.dialCode);
    ShowFlag(country);
    // The shown code is the start of the number: typing on from it groups the digits.
    previousLength_ = v->input_phone->text().size();
    recognised_ = true;
    GetVerifyCodeUICtrl::SetSelectedCountry(country);
}

// Recognises the country first, since the grouping below needs the dial code of the country just
// found. "+861" finds dial code 86 and becomes "+86 1".
void GetVerifyCodeUI::OnNumberChanged() {
    auto* v = binding();
    if (!v) return;
    std::string text = v->input_phone->text();
    const std::optional<VerifyCodeRequestArgs> found =
        PhoneNumbers::RecogniseCountry(GetVerifyCodeUICtrl::GetCountries(), text);
    // An unrecognised start leaves the earlier country selected, so this flag is what keeps its
    // grouping off the new text.
    recognised_ = found.has_value();
    if (found) {
        ShowFlag(*found);
        GetVerifyCodeUICtrl::SetSelectedCountry(*found);
    }
    const std::optional<VerifyCodeRequestArgs>& selected = GetVerifyCodeUICtrl::SelectedCountry();
    // Only growth adds a separator. Deleting back to "+86 " gives length 4, which is also a
    // grouping length for 86, and without this test a second space would be put in.
    if (text.size() > previousLength_ && recognised_ && selected) {
        if (std::optional<std::string> grouped = PhoneNumbers::WithSeparator(text, selected->dialCode)) {
            text = std::move(*grouped);
            v->input_phone->SetText(text);
        }
    }
    // The stored length counts an inserted separator: after "+861" becomes "+86 1" it is 5, not 4,
    // so deleting one character is seen as shrinking.
    previousLength_ = text.size();
}

void GetVerifyCodeUI::OnClickSend() {
    auto* v = binding();
    if (!v) return;
    // Takes the grouping out again: "+86 138 1234 5678" becomes "+8613812345678".
    const std::string number = PhoneNumbers::CleanNumber(v->input_phone->text());
    if (PhoneNumbers::IsSendable(number)) ctrl().SendGetVerifyCode(number);
}

}  // namespace ProjectApp
