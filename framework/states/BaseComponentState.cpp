/*
 * Forwards each enter or leave to its listener list; a null list means nobody has subscribed, so
 * nothing runs.
 */
#include "framework/states/BaseComponentState.h"

namespace ZendricCore {

void BaseComponentState::OnEnter(IState* previous, const std::any& info, const std::any& extra) {
    if (_onEnter) (*_onEnter)(previous, info, extra);
}

void BaseComponentState::OnLeave(IState* next, const std::any& info, const std::any& extra) {
    if (_onLeave) (*_onLeave)(next, info, extra);
}

}  // namespace ZendricCore
