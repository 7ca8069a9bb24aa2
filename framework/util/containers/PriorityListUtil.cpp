/*
 * Reports a refused nested sort, keeping the logging include out of the template header.
 */
#include "framework/util/containers/PriorityListUtil.h"

#include "framework/core/LogUtil.h"

namespace ZendricCore {

void PriorityListUtil::LogNestedSort() {
    LogUtil::LogError("[PriorityListUtil]SortByKey started from inside a sort of the same items; ignored");
}

}  // namespace ZendricCore
