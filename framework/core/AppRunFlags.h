#pragma once
// Flags of the running client that several layers test: logged in, start-up
// finished, game paused, reconnect prompt allowed, quitting.

#include <functional>

namespace ZendricCore {

struct AppRunFlags {
    static inline bool IsLoggedIn = false;
    static inline bool IsStartUpDone = false;
    static inline bool IsGamePaused = false;
    static inline bool IsReconnectPromptAllowed = true;
    // Set once the application object has begun to quit; read by anything that
    // must not start work the quit would cut short.
    static inline bool IsAppQuitting = false;
    // Whether the server connection is open; set by the connection manager.
    static inline std::function<bool()> ConnectionOpenQuery;
    // Whether the server connection speaks text messages (it then keeps its
    // game settings under WssConfig/); set by the connection manager.
    static inline std::function<bool()> ConnectionTextModeQuery;

    static void SetLoggedIn(bool value) { IsLoggedIn = value; }
    // Connected, network available and logged in: senders test it before sending.
    static bool IsServerReady();
    // The connection's answer; text mode, the connection's own default, while
    // no connection manager runs.
    static bool IsConnectionTextMode() { return !ConnectionTextModeQuery || ConnectionTextModeQuery(); }
    static void Reset();
};

}  // namespace ZendricCore
