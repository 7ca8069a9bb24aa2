#pragma once
// Empties the listener tables of the framework's dispatchers when the manager
// list is disposed (restart and quit), so that no callback of a disposed module
// survives into the next run of the modules.

#include "framework/core/Singleton.h"

namespace ZendricCore {

class DispatcherMgr : public BaseMgr<DispatcherMgr> {
public:
    // Clears, in order: AppDispatcher, ChannelDispatcher, CtrlDispatcher,
    // DataFieldDispatcher, GameDispatcher, MainThreadDispatcher, ModelDispatcher,
    // UICtrlDispatcher, RedDotDispatcher (listeners only), WSNetDispatcher,
    // NetTimerDispatcher. Scene-object kinds that give nothing (quitting) are
    // skipped; the typed record dispatchers and IntKeyDispatcher are kept.
    static void ClearAll();
    void Dispose() override;
};

}  // namespace ZendricCore
