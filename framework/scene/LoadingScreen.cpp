#include "framework/scene/LoadingScreen.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/time/Timer.h"
#include "framework/util/time/TimerUtil.h"

namespace ZendricCore::LoadingScreen {

namespace {

void DispatchClose() { AppDispatcher::Instance().Dispatch(AppMsg::CloseLoading, Payload{}); }

// One shared action, so that scheduling it again moves the pending close.
const Action<>& CloseAction() {
    static const Action<> action(&DispatchClose);
    return action;
}

}  // namespace

void Open() { AppDispatcher::Instance().Dispatch(AppMsg::OpenLoading, Payload{}); }

void Close(bool delayed) {
    if (!delayed) {
        DispatchClose();
        return;
    }
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(0.5f, CloseAction());
    } else {
        DispatchClose();  // no host to time it: deliver at once rather than never
    }
}

}  // namespace ZendricCore::LoadingScreen
