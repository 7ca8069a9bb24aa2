/*
 * Holds the logging and naming helpers that dispatcher templates call, which keeps LogUtil out of
 * the template header. They take plain text, so one compiled copy serves every key and value type.
 */
#include "framework/dispatch/BaseDispatcher.h"

#include "framework/core/LogUtil.h"
#include "framework/core/Singleton.h"

namespace ZendricCore::detail {


void LogListenerException(const std::string& dispatcher, const std::string& key, const char* what) {
    LogUtil::LogErrorFormat("[{0}]Dispatch {1} Exception: {2}", dispatcher, key, what);
}

std::string DispatcherName(const std::type_info& type) { return PlainClassName(type); }

}  // namespace ZendricCore::detail

namespace ZendricCore::detail {

void LogDelegateException(const char* what) { LogUtil::LogErrorFormat("[DelegateDispatcher]Exception: {0}", what); }

}  // namespace ZendricCore::detail
