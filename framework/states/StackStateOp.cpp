/*
 * Reads the op by exact type, so an int 0 is not Push; the result points into info and lives no
 * longer.
 */
#include "framework/states/StackStateOp.h"

#include <string>

#include "framework/core/LogUtil.h"

namespace ZendricCore::StackStateOps {

const StackStateOp* FromInfo(const std::any& info, std::string_view writer) {
    if (const auto* op = std::any_cast<StackStateOp>(&info)) return op;
    LogUtil::LogError("[" + std::string(writer) + "] the change carries no StackStateOp; the state ignores it");
    return nullptr;
}

}  // namespace ZendricCore::StackStateOps
