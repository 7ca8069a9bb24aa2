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

// The enumerator's name as spelt above (for example "LoginFailed_MustDelay"),
// as status texts and analytics show it; "" for a value outside the list.
constexpr const char* LoginStatusName(LoginStatus status) {
    switch (status) {
        case LoginStatus::None:
            return "None";
        case LoginStatus::NoNetwork:
            return "NoNetwork";
        case LoginStatus::Connecting:
            return "Connecting";
        case LoginStatus::Connected:
            return "Connected";
        case LoginStatus::Closed:
            return "Closed";
        case LoginStatus::Exception:
            return "Exception";
        case LoginStatus::Logining:
            return "Logining";
        case LoginStatus::LoginSuccess:
            return "LoginSuccess";
        case LoginStatus::LoginFailed_MustDelay:
            return "LoginFailed_MustDelay";
        case LoginStatus::SendLoginError:
            return "SendLoginError";
        case LoginStatus::PreferencesParseError:
            return "PreferencesParseError";
        case LoginStatus::ConfigParseError:
            return "ConfigParseError";
    }
    return "";
}

struct LoginStatusHook {
    // The connection manager's status setter; empty while no connection manager runs.
    static inline std::function<void(LoginStatus)> SetLoginStatus;

    static void Set(LoginStatus status) {
        if (SetLoginStatus) SetLoginStatus(status);
    }
};

}  // namespace ZendricCore
