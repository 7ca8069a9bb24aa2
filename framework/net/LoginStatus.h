#pragma once
// The state of the game-server connection and its login. The connection
// manager owns the current value and announces every change; framework code
// that has to change it (the configuration loader) goes through LoginStatusHook,
// which the connection manager fills, so that the framework never names it.

#include <cstdint>
#include <functional>

namespace ZendricCore {

enum class LoginStatus : int32_t {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    Exception = 5,
    Logining = 6,
    LoginSuccess = 7,
    LoginFailed_MustDelay = 8,
    SendLoginError = 9,
    PreferencesParseError = 10,
    ConfigParseError = 11,
};

struct LoginStatusHook {
    // The connection manager's status setter; empty while no connection manager runs.
    static inline std::function<void(LoginStatus)> SetLoginStatus;

    static void Set(LoginStatus status) {
        if (SetLoginStatus) SetLoginStatus(status);
    }
};

}  // namespace ZendricCore
