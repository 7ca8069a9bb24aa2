#include "framework/core/LoggedCall.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore::detail {

void LogCallFailure(std::string_view where, std::string_view reason) {
    std::string line(where);
    line += " failed: ";
    line += reason;
    LogUtil::LogError(line);
}

}  // namespace ZendricCore::detail
