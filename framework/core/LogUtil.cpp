#include "framework/core/LogUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/log/Log.h"

namespace ZendricCore {

std::atomic<bool> LogUtil::enabled_{true};

namespace {
std::mutex g_serializerMutex;
LogUtil::SerializeFunc& Serializer() {
    static LogUtil::SerializeFunc fn;
    return fn;
}
}  // namespace

void LogUtil::EnableLog(bool isEnableLog, SerializeFunc serializeFunc) {
    enabled_.store(isEnableLog);
    std::lock_guard lock(g_serializerMutex);
    Serializer() = std::move(serializeFunc);
}

void LogUtil::Log(std::string_view message) {
    if (IsEnableLog()) engine::EngineLog::Info(message);
}

void LogUtil::LogWarning(std::string_view message) { engine::EngineLog::Warning(message); }

void LogUtil::LogError(std::string_view message) { engine::EngineLog::Error(message); }

void LogUtil::LogObject(std::string_view prefix, const std::any& obj) {
    if (!IsEnableLog()) return;
    SerializeFunc fn;
    {
        std::lock_guard lock(g_serializerMutex);
        fn = Serializer();
    }
    std::string text;
    if (fn) {
        text = fn(obj);
    } else {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(obj.type().name(), nullptr, nullptr, &status),
                                                    std::free);
        text = status == 0 && name ? name.get() : obj.type().name();
    }
    Log(std::string(prefix) + "\n" + text);
}

}  // namespace ZendricCore
