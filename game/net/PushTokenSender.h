#pragma once
// Hands the device's push-notification token to the game server: a
// C2S_set_personal whose payload carries only `firebase_token`, taken from the
// platform channel. Sent only on the logged-in connection; the token never
// appears in a log line in the clear. Main thread only.

namespace ProjectApp::PushTokenSender {

// True when the message was written; false without a channel, without a
// token, or when the connection refused it.
bool SendPushToken();

}  // namespace ProjectApp::PushTokenSender
