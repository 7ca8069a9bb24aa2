/*
 * Shows the code prompt for one number and passes the typed code to the controller. OnSetData
 * stores the number and wires the buttons; a confirm click reads the input at that moment and
 * sends it with the stored number.
 */
#include "game/features/cashout/phone/VerifyCodeUI.h"

#include "engine/scene/Host.h"
#include "framework/dispatch/Payload.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/features/cashout/phone/VerifyCodeUICtrl.h"

namespace ProjectApp {

std::string VerifyCodeUI::PromptFor(const std::string& number) {
    // The line break sits inside the colour tag, so the number starts the second line.
    return "Enter the code that was sent to [color=#33ffff]\n" + number + "[/color]";
}

void VerifyCodeUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.componentName = "com_verify_code_2";
    info.layer = ZendricCore::UILayer::Highest;
    // OnUpdate polls the Escape key, so this screen needs the per-frame update.
    info.isUpdate = true;
}

VerifyCodeUICtrl& VerifyCodeUI::ctrl() const {
    // The cast is unchecked: it holds because VerifyCodeUICtrl makes this screen.
    return static_cast<VerifyCodeUICtrl&>(*uiCtrl);
}

void VerifyCodeUI::OnSetData(const std::any& data) {
    auto* v = binding();
    if (!v) return;
    number_ = ZendricCore::PayloadOr<std::string>(data, std::string(), VerifyCodeUICtrl::TAG);
    v->rtxt_prompt->SetText(PromptFor(number_));
    v->input_code->SetPromptText(CodePrompt);
    v->btn_submit->SetTitle(ConfirmTitle);
    v->btn_submit->onClick().Set([this] { OnClickConfirm(); });
    v->btn_privacy->txt0->SetText(PrivacyText);
    v->btn_privacy->onClick().Set([] {
        if (engine::Host* host = engine::Host::TryCurrent()) host->OpenURL(AppCommonVOStatic::PrivacyPolicyLink);
    });
}

void VerifyCodeUI::OnUpdate() {
    engine::Host* host = engine::Host::TryCurrent();
    if (host && host->GetKeyDown(engine::KeyCode::Escape)) ctrl().CloseUI({});
}

void VerifyCodeUI::OnClickConfirm() {
    auto* v = binding();
    if (v) ctrl().SendVerifyCode(number_, v->input_code->text());
}

}  // namespace ProjectApp
