/*
 * Keeps the logging include out of the header that holds the pool templates.
 */
#include "framework/util/containers/ObjectPool.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore::detail {

void LogRepeatedRelease() { LogUtil::LogError("[ObjectPool]Error: Trying to destroy object that is already released to pool!"); }

}  // namespace ZendricCore::detail
