/*
 * Unpacks the stack operation from info and picks the typed overload by argument type; the untyped
 * info goes no further, while extra arrives as param.
 */
#include "framework/states/BaseStackState.h"

namespace ZendricCore {

void BaseStackState::OnEnter(IState* previous, const std::any& info, const std::any& extra) {
    if (const StackStateOp* op = StackStateOps::FromInfo(info, "BaseStackState")) OnEnter(previous, *op, extra);
}

void BaseStackState::OnLeave(IState* next, const std::any& info, const std::any& extra) {
    if (const StackStateOp* op = StackStateOps::FromInfo(info, "BaseStackState")) OnLeave(next, *op, extra);
}

}  // namespace ZendricCore
