/*
 * Keeps the logging of RandomByWeight's parameter fault out of the header template.
 */
#include "game/board/RandomUtil.h"

#include "framework/core/LogUtil.h"

namespace ProjectApp::RandomUtil {

void LogParamsError() { ZendricCore::LogUtil::LogError("[RandomUtil]: RandomByWeight params error"); }

}  // namespace ProjectApp::RandomUtil
