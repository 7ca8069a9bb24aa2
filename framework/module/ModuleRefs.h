#pragma once
// The framework references that every module, screen and view binds while it
// is initialised: the module manager and the dispatchers it talks through.

namespace ZendricCore {

class ModuleMgr;
class ModelDispatcher;
class IntKeyDispatcher;
class CtrlDispatcher;
class UICtrlDispatcher;
class DataFieldDispatcher;
class GameDispatcher;
class WSNetDispatcher;
class RedDotDispatcher;

// The framework references every module binds while it is initialised.
struct ModuleRefs {
    ModuleMgr* moduleMgr = nullptr;
    ModelDispatcher* modelDispatcher = nullptr;
    IntKeyDispatcher* intKeyDispatcher = nullptr;
    CtrlDispatcher* ctrlDispatcher = nullptr;
    UICtrlDispatcher* uiCtrlDispatcher = nullptr;
    DataFieldDispatcher* dataFieldDispatcher = nullptr;
    GameDispatcher* gameDispatcher = nullptr;
    WSNetDispatcher* netDispatcher = nullptr;

    void Bind();
    void Unbind() { *this = ModuleRefs{}; }
};

}  // namespace ZendricCore
