/*
 * Sends the trial's three requests and passes their replies on to the controller. Each handler
 * runs its message through PayloadOf, which checks the type, the error and the payload, so the
 * controller is called only with a payload that is present. Replies are matched by name and not by
 * request, so an S2C_info that answers some other request reaches OnInfo as well.
 */
#include "game/features/cashout/trial/PayPalTrialNet.h"

#include "framework/core/LogUtil.h"
#include "game/features/cashout/trial/PayPalTrialUICtrl.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::WSNetDispatcher;

namespace {

// Each name serves to add, remove and log its reply, so a listener is removed under the same name
// it was added with.
constexpr const char* kReduceTimeReply = "S2C_paypaltrial_reduce_time";
constexpr const char* kInfoReply = "S2C_info";
constexpr const char* kFriendsInfoReply = "S2C_friends_info";

// The payload of a reply that carries no error; null otherwise (logged).
template <typename Reply>
const typename decltype(Reply::data)::value_type* PayloadOf(const WSNetDispatcher::Message& message,
                                                            const char* name) {
    // A message of another type gives null here and is dropped without a log line.
    const auto* reply = dynamic_cast<const Reply*>(message.get());
    if (!reply) return nullptr;
    if (!reply->err.empty()) {
        LogUtil::LogWarningFormat("{0}{1} refused: ignored", PayPalTrialNet::tag, name);
        return nullptr;
    }
    if (!reply->data) {
        LogUtil::LogWarningFormat("{0}{1} without data: ignored", PayPalTrialNet::tag, name);
        return nullptr;
    }
    // The pointer leads into the message itself, so it is valid only while the message lives; the
    // handlers use it before they return.
    return &*reply->data;
}

}  // namespace

// The callbacks are bound to this object, and the controller is held by reference, so it must
// outlive this object.
PayPalTrialNet::PayPalTrialNet(PayPalTrialUICtrl& ctrl)
    : ctrl_(ctrl),
      reduceTimeListener_(this, &PayPalTrialNet::OnReduceTime),
      infoListener_(this, &PayPalTrialNet::OnInfo),
      friendsInfoListener_(this, &PayPalTrialNet::OnFriendsInfo) {}

void PayPalTrialNet::AddListeners() {
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    if (!net) return;
    net->AddListener(kReduceTimeReply, reduceTimeListener_);
    net->AddListener(kInfoReply, infoListener_);
    net->AddListener(kFriendsInfoReply, friendsInfoListener_);
}

void PayPalTrialNet::RemoveListeners() {
    // Without a dispatcher there is nothing to remove the listeners from, so this returns quietly.
    WSNetDispatcher* net = WSNetDispatcher::Existing();
    if (!net) return;
    net->RemoveListener(kReduceTimeReply, reduceTimeListener_);
    net->RemoveListener(kInfoReply, infoListener_);
    net->RemoveListener(kFriendsInfoReply, friendsInfoListener_);
}

bool PayPalTrialNet::SendInfoRequest() const {
    Protocol::C2S_info request;
    // Nothing else in this client asks for the invite section, whose friends the trial lists.
    request.data.emplace().fields = {Protocol::C2S_info::field_paypal_trial,
                                     Protocol::C2S_info::field_invite};
    // The result is that of Send; the answer comes later through OnInfo.
    return request.Send();
}

bool PayPalTrialNet::SendFriendsInfo(const std::vector<std::string>& uids) const {
    Protocol::C2S_friends_info request;
    // The uids go out as given, with no check for an empty list or duplicates.
    request.data.emplace().uids = uids;
    return request.Send();
}

bool PayPalTrialNet::SendReduceTime() const {
    // The request is sent with no fields filled in; the outcome arrives in OnReduceTime.
    return Protocol::C2S_paypaltrial_reduce_time().Send();
}

void PayPalTrialNet::OnReduceTime(const WSNetDispatcher::Message& message) {
    if (const auto* data = PayloadOf<Protocol::S2C_paypaltrial_reduce_time>(message, kReduceTimeReply))
        ctrl_.OnReduceTimeResult(*data);
}

void PayPalTrialNet::OnInfo(const WSNetDispatcher::Message& message) {
    if (const auto* data = PayloadOf<Protocol::S2C_info>(message, kInfoReply)) ctrl_.OnInfo(*data);
}

void PayPalTrialNet::OnFriendsInfo(const WSNetDispatcher::Message& message) {
    if (const auto* data = PayloadOf<Protocol::S2C_friends_info>(message, kFriendsInfoReply))
        ctrl_.OnFriendInfoRespond(*data);
}

}  // namespace ProjectApp
