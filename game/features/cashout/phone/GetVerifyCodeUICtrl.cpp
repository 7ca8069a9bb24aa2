/*
 * Carries a phone number from the entry screen to the server and, once the server accepts it, on
 * to the code screen. The number is remembered when the request is sent, because the reply handler
 * reads only an error and a status from the reply. A pick from the country list comes in as a
 * dispatcher message and is passed to the screen if one is open. The country helpers join the
 * built-in text to the parser in PhoneNumbers.
 */
#include "game/features/cashout/phone/GetVerifyCodeUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/phone/GetVerifyCodeUI.h"
#include "game/features/cashout/phone/PhoneNumbers.h"
#include "game/features/cashout/phone/PhoneReplies.h"
#include "game/net/protocol/CashOutMessages.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::WSNetDispatcher;

namespace {
// Adding and removing the listener must use the same message name, hence one constant.
constexpr const char* kReply = "S2C_get_verify_code";
}  // namespace

// The callback is kept as a member so that the same one is given to the net dispatcher for adding
// and for removing.
GetVerifyCodeUICtrl::GetVerifyCodeUICtrl() : replyListener_(this, &GetVerifyCodeUICtrl::OnServerMsg) {}

void GetVerifyCodeUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::CountrySelected,
                                             {this, &GetVerifyCodeUICtrl::OnCountrySelected});
}

void GetVerifyCodeUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::CountrySelected,
                                                {this, &GetVerifyCodeUICtrl::OnCountrySelected});
}

void GetVerifyCodeUICtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) net->AddListener(kReply, replyListener_);
}

void GetVerifyCodeUICtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) net->RemoveListener(kReply, replyListener_);
}

// A second open message while the screen is up does nothing. Going on would clear the number that
// a pending reply still has to pass to the code screen.
void GetVerifyCodeUICtrl::OpenUI(const std::any& data) {
    if (screen()) return;
    lastNumber_.clear();
    HeldScreenCtrl::OpenUI(data);
}

// Ignored when the payload is no country or the number screen is not open.
void GetVerifyCodeUICtrl::OnCountrySelected(const Payload& payload) {
    const auto* country = ZendricCore::PayloadAs<VerifyCodeRequestArgs>(payload, TAG);
    GetVerifyCodeUI* shown = screen();
    if (country && shown) shown->SetCountry(*country);
}

bool GetVerifyCodeUICtrl::SendGetVerifyCode(const std::string& number) {
    Protocol::C2S_get_verify_code request;
    request.data.emplace().phone_number = number;
    // Stored before sending, so that it is in place whenever the reply is handled.
    lastNumber_ = number;
    const bool sent = request.Send();
    LogUtil::LogFormat("[{0}]C2S_get_verify_code number:{1} sent:{2}", TAG, PhoneNumbers::ForLog(number), sent);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoading, Payload{});
    return sent;
}

std::vector<VerifyCodeRequestArgs> GetVerifyCodeUICtrl::GetCountries() {
    return PhoneNumbers::ParseCountries(PhoneNumbers::BuiltInCountryText());
}

// Returns a copy, as the parsed list it searches is gone when the call ends.
std::optional<VerifyCodeRequestArgs> GetVerifyCodeUICtrl::FindCountry(const std::string& isoCode) {
    return PhoneNumbers::FindCountry(GetCountries(), isoCode);
}

void GetVerifyCodeUICtrl::OnServerMsg(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_get_verify_code*>(message.get());
    if (!reply) return;
    // A reply without data counts as status 0, which differs from SentStatus.
    const int32_t status = reply->data ? reply->data->status : 0;
    switch (PhoneReplies::Settle(reply->err, status, SentStatus)) {
        case PhoneReplies::Outcome::Refused:
            CloseUI({});
            return;
        case PhoneReplies::Outcome::Unsettled:
            LogUtil::LogWarningFormat("[{0}]S2C_get_verify_code status:{1}: the number screen stays", TAG, status);
            return;
        case PhoneReplies::Outcome::Succeeded:
            // Opens the code screen before the number screen closes, with the number of the latest
            // request.
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenVerifyCode, Payload{lastNumber_});
            CloseUI({});
            return;
    }
}

}  // namespace ProjectApp
