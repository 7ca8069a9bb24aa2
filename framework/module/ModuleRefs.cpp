/*
 * Fills a module's reference set from the shared manager and dispatchers; BindRefs calls it at the
 * start of Init, before listeners and hooks that may use the pointers.
 */
#include "framework/module/ModuleRefs.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"

namespace ZendricCore {

void ModuleRefs::Bind() {
    moduleMgr = &ModuleMgr::Instance();
    modelDispatcher = &ModelDispatcher::Instance();
    intKeyDispatcher = &IntKeyDispatcher::Instance();
    ctrlDispatcher = &CtrlDispatcher::Instance();
    uiCtrlDispatcher = &UICtrlDispatcher::Instance();
    dataFieldDispatcher = &DataFieldDispatcher::Instance();
    gameDispatcher = &GameDispatcher::Instance();
    // This Instance() yields a pointer, not a reference; the module keeps the value read here
    // until Bind runs again.
    netDispatcher = WSNetDispatcher::Instance();
}

}  // namespace ZendricCore
