/*
 * Fetches the token from the current channel, sends it in a one-field message and returns the
 * result of the send.
 */
#include "game/net/PushTokenSender.h"

#include <string>

#include "framework/core/LogUtil.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "platform/Channel.h"
#include "platform/NativeTextLog.h"

namespace ProjectApp::PushTokenSender {

using ZendricCore::LogUtil;

bool SendPushToken() {
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    if (!channel) {
        LogUtil::LogWarning("[PushTokenSender]SendPushToken: no platform channel");
        return false;
    }
    const std::string token = channel->getFirebaseToken();
    if (token.empty()) {
        LogUtil::LogWarning("[PushTokenSender]SendPushToken: the channel has no push token");
        return false;
    }
    Protocol::C2S_set_personal message;
    // `emplace` creates the payload record in place and returns it, so the field is set in the
    // same statement.
    message.data.emplace().firebase_token = token;
    const bool sent = message.Send();
    // Logged for both outcomes; a refused send is not repeated here, so trying again is up to the
    // caller.
    LogUtil::LogFormat("[PushTokenSender]SendPushToken token:{0} sent:{1}",
                       ZendricPlugin::NativeTextLog::Masked(token), sent);
    return sent;
}

}  // namespace ProjectApp::PushTokenSender
