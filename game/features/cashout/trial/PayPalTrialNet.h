#pragma once
// The PayPal trial's line to the game server, owned by PayPalTrialUICtrl:
// sends `C2S_info` (fields ["paypal_trial", "invite"]), `C2S_friends_info` and
// `C2S_paypaltrial_reduce_time`, and hands the payloads of the three replies
// (`S2C_info`, `S2C_friends_info`, `S2C_paypaltrial_reduce_time`) to the
// controller. A reply whose `err` is not empty, or that has no payload, is
// dropped with a log line and reaches nobody.
//
// AddListeners and RemoveListeners register and remove the three replies on
// the network dispatcher; the controller calls them from its server-listener
// hooks. A send while the connection is not logged in is dropped by the
// connection. Main thread only.

#include <string>
#include <vector>

#include "framework/dispatch/WSNetDispatcher.h"

namespace ProjectApp {

class PayPalTrialUICtrl;

class PayPalTrialNet {
public:
    static constexpr const char* tag = "[PayPalTrialNet]";

    explicit PayPalTrialNet(PayPalTrialUICtrl& ctrl);
    PayPalTrialNet(const PayPalTrialNet&) = delete;
    PayPalTrialNet& operator=(const PayPalTrialNet&) = delete;

    void AddListeners();
    void RemoveListeners();

    bool SendInfoRequest() const;
    bool SendFriendsInfo(const std::vector<std::string>& uids) const;
    bool SendReduceTime() const;

private:
    void OnReduceTime(const ZendricCore::WSNetDispatcher::Message& message);
    void OnInfo(const ZendricCore::WSNetDispatcher::Message& message);
    void OnFriendsInfo(const ZendricCore::WSNetDispatcher::Message& message);

    PayPalTrialUICtrl& ctrl_;
    ZendricCore::WSNetDispatcher::Callback reduceTimeListener_;
    ZendricCore::WSNetDispatcher::Callback infoListener_;
    ZendricCore::WSNetDispatcher::Callback friendsInfoListener_;
};

}  // namespace ProjectApp
