/*
 * Takes a phone number through code verification, from opening the screen to handing on the
 * confirmed number. The screen calls SendVerifyCode, which stores the number and sends the
 * request; the reply comes back through the network dispatcher to OnS2CVerifyCode.
 * PhoneReplies::Settle then decides whether the screen closes, stays or hands the number on.
 */
#include "game/features/cashout/phone/VerifyCodeUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/Payload.h"
#include "framework/util/text/StringUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/phone/PhoneNumbers.h"
#include "game/features/cashout/phone/PhoneReplies.h"
#include "game/features/cashout/phone/VerifyCodeUI.h"
#include "game/net/protocol/CashOutMessages.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::WSNetDispatcher;

namespace {
constexpr const char* kReply = "S2C_verify_code";
}  // namespace

VerifyCodeUICtrl::VerifyCodeUICtrl() : replyListener_(this, &VerifyCodeUICtrl::OnS2CVerifyCode) {}

void VerifyCodeUICtrl::AddServerListener() {
    // The callback is a member, so RemoveServerListener can pass the one that was added here.
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) net->AddListener(kReply, replyListener_);
}

void VerifyCodeUICtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) net->RemoveListener(kReply, replyListener_);
}

void VerifyCodeUICtrl::OpenUI(const std::any& data) {
    if (!ZendricCore::PayloadAs<std::string>(data, TAG)) {
        LogUtil::LogErrorFormat("[{0}]an open request without the number is ignored", TAG);
        return;
    }
    HeldScreenCtrl::OpenUI(data);
}

bool VerifyCodeUICtrl::SendVerifyCode(const std::string& number, const std::string& code) {
    // Stored before sending, because the reply handler takes the number from here and not from the
    // reply or the screen.
    lastNumber_ = number;
    Protocol::C2S_verify_code request;
    Protocol::C2S_verify_code_data& d = request.data.emplace();
    d.phone_number = number;
    // Spaces around the code are dropped; an empty code is still sent.
    d.code = std::string(ZendricCore::StringUtil::Trim(code));
    const bool sent = request.Send();
    LogUtil::LogFormat("[{0}]C2S_verify_code number:{1} sent:{2}", TAG, PhoneNumbers::ForLog(number), sent);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGameLoading, Payload{});
    return sent;
}

void VerifyCodeUICtrl::OnS2CVerifyCode(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_verify_code*>(message.get());
    if (!reply) return;
    // A reply without data counts as status 0, which is not VerifiedStatus, so with an empty error
    // it ends as Unsettled and the screen stays.
    const int32_t status = reply->data ? reply->data->status : 0;
    switch (PhoneReplies::Settle(reply->err, status, VerifiedStatus)) {
        case PhoneReplies::Outcome::Refused:
            CloseUI({});
            return;
        case PhoneReplies::Outcome::Unsettled:
            LogUtil::LogWarningFormat("[{0}]S2C_verify_code status:{1}: the code screen stays", TAG, status);
            return;
        case PhoneReplies::Outcome::Succeeded:
            break;
    }
    LogUtil::LogFormat("[OnS2CVerifyCode]响应验证手机号 mobile:{0}", PhoneNumbers::ForLog(lastNumber_));
    // The number is dispatched before the screen closes; without a channel dispatcher the screen
    // still closes.
    if (ZendricCore::ChannelDispatcher* channel = ZendricCore::ChannelDispatcher::Instance())
        channel->Dispatch(ZendricCore::ChannelRawMsg::AccountKitMobile, Payload{lastNumber_});
    CloseUI({});
}

}  // namespace ProjectApp
