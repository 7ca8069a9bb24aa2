#include "framework/util/device/DebugUtil.h"

#include "engine/log/Log.h"
#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::DebugUtil {

void LogStackTrace() {
    std::string trace = engine::EngineLog::CaptureStackTrace(2);
    if (!trace.empty() && trace.back() == '\n') trace.pop_back();
    LogUtil::LogFormat("[DebugUtil]ExtractStackTrace:\n{0}\nEND", trace);
}

void CopyToClipboard(std::string_view text) {
    if (engine::Host* host = engine::Host::TryCurrent()) host->SetClipboardText(std::string(text));
}

}  // namespace ZendricCore::DebugUtil
