/*
 * Writes the error text of a failed deep clone to the log under one prefix.
 */
#include "framework/util/containers/WeakRefUtil.h"

#include <string>

#include "framework/core/LogUtil.h"

namespace ZendricCore {

void WeakRefUtil::LogDeepCloneError(const std::string& error) {
    LogUtil::LogError("[WeakRefUtil]DeepClone failed: " + error);
}

}  // namespace ZendricCore
