#include "game/features/cashout/phone/CountryCodeRow.h"

#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

std::string CountryCodeRow::LabelOf(const VerifyCodeRequestArgs& country) {
    return country.name + "(+" + country.dialCode + ")";
}

void CountryCodeRow::OnRefresh() {
    if (const auto* country = std::any_cast<VerifyCodeRequestArgs>(&data)) country_ = *country;
    auto* v = view.get();
    if (!v) return;
    v->txt_country->SetText(LabelOf(country_));
    v->ldr_flag->SetURL(IconUrlHelper::Instance().GetNationFlagUrl(country_.isoCode).value_or(std::string()));
    // The row is known by its country, so that a script can pick it by name.
    v->SetName(country_.isoCode);
    // The whole row takes the touch, not only its text and flag.
    v->SetOpaque(true);
    v->onClick().Set(click_);
}

void CountryCodeRow::RemoveListener() {
    if (auto* v = view.get()) v->onClick().Remove(click_);
}

void CountryCodeRow::OnClick() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CountrySelected, ZendricCore::Payload{country_});
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CloseCountryListDialog, ZendricCore::Payload{});
}

}  // namespace ProjectApp
