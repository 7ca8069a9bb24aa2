/*
 * Empties the dispatchers' listener tables in one fixed sequence; the dispatcher objects
 * themselves stay in place and can take new listeners afterwards.
 */
#include "framework/dispatch/DispatcherMgr.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/RedDot.h"
#include "framework/dispatch/WSNetDispatcher.h"

namespace ZendricCore {

void DispatcherMgr::ClearAll() {
    AppDispatcher::Instance().Clear();
    // Instance() returns a pointer for this kind and may give null, unlike the reference-returning
    // kinds, whose Instance() creates the dispatcher if none exists yet.
    if (auto* d = ChannelDispatcher::Instance()) d->Clear();
    CtrlDispatcher::Instance().Clear();
    DataFieldDispatcher::Instance().Clear();
    GameDispatcher::Instance().Clear();
    if (auto* d = MainThreadDispatcher::Instance()) d->Clear();
    ModelDispatcher::Instance().Clear();
    UICtrlDispatcher::Instance().Clear();
    RedDotDispatcher::Instance().Clear();
    if (auto* d = WSNetDispatcher::Instance()) d->Clear();
    NetTimerDispatcher::Instance().Clear();
}

void DispatcherMgr::Dispose() {
    BaseMgr<DispatcherMgr>::Dispose();
    ClearAll();
}

}  // namespace ZendricCore
