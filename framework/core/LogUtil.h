#pragma once
// The logging facade of the client. Info lines obey one switch; warnings and
// errors always pass. Every line starts with its writer's tag in brackets.

#include <any>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

class LogUtil {
public:
    // Turns a logged object into text (the launcher sets a JSON serialiser).
    using SerializeFunc = std::function<std::string(const std::any&)>;

    static void EnableLog(bool isEnableLog, SerializeFunc serializeFunc);
    static bool IsEnableLog() { return enabled_.load(std::memory_order_relaxed); }

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (IsEnableLog()) Log(StringFormat(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(StringFormat(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(StringFormat(format, args...));
    }

    // Info line "prefix\n<text of obj>"; without a serialiser the object's type is shown.
    static void LogObject(std::string_view prefix, const std::any& obj);

private:
    static std::atomic<bool> enabled_;
};

// The switches the launcher applies before anything else runs.
struct DebugSwitch {
    static constexpr bool IsLogEnabled = true;        // info lines on; the log viewer starts visible
    static constexpr bool IsLogViewerEnabled = true;  // the on-device log viewer is created
    static constexpr int LogViewerCircleCount = 10;
};

}  // namespace ZendricCore
