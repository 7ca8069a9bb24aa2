#pragma once
// Network facts: byte order, the content-update and second server URLs, and
// whether the network is available.

#include <functional>
#include <optional>
#include <string>

namespace ZendricCore {

struct NetConst {
    static bool IsLittleEndian();
    static inline std::optional<std::string> HotUpdateUrl;
    static inline std::optional<std::string> SecondServerUrl;
    // Asks the current platform channel; set at channel set-up. Without it the
    // engine's network reachability answers.
    static inline std::function<bool()> NetAvailableQuery;

    // Clears both URLs for the channel kinds 0, 1 and 2.
    static void Init(int channelKind);
    static bool IsNetAvailable();
};

}  // namespace ZendricCore
