/*
 * Logs refused repeat releases for the pool templates, whose header includes no logger.
 */
#include "framework/util/ObjectPool.h"

#include "framework/LogUtil.h"

namespace ZendricCore::detail {

void LogRepeatedRelease() { LogUtil::LogError("[ObjectPool]Error: Trying to destroy object that is already released to pool!"); }

}  // namespace ZendricCore::detail
