#pragma once
// The registration of the game's modules with ModuleMgr: its models, screen
// types, controllers and screen controllers, each under its class name.
//
// A registry table lists modules in registration order as {name, make} entries;
// registering a table makes a fresh instance of every model, controller and
// screen controller in it (screen types are registered as classes: make runs
// only when a screen is opened, and makes the screen's skin where the screen
// has one). ModuleMgr keeps the later entry of a name
// registered twice. The game's tables are expanded from the name lists of
// game/defs (ModelNames, UINames, CtrlNames, UICtrlNames), so the names and the
// registrations are one list. Main thread only.

#include <memory>
#include <span>

#include "framework/module/ModuleBases.h"
#include "framework/ui/BaseUI.h"

namespace ProjectApp::ModuleRegister {

template <typename Base>
struct ModuleEntry {
    const char* name;
    std::shared_ptr<Base> (*make)();
};
using ModelEntry = ModuleEntry<ZendricCore::BaseModel>;
using UIEntry = ModuleEntry<ZendricCore::BaseUI>;
using CtrlEntry = ModuleEntry<ZendricCore::BaseCtrl>;
using UICtrlEntry = ModuleEntry<ZendricCore::BaseUICtrl>;

// The make of an entry: a new T.
template <typename Base, typename T>
std::shared_ptr<Base> Make() {
    return std::make_shared<T>();
}

void RegisterModels(std::span<const ModelEntry> models);
void RegisterUIs(std::span<const UIEntry> uis);
void RegisterCtrls(std::span<const CtrlEntry> ctrls);
void RegisterUICtrls(std::span<const UICtrlEntry> uiCtrls);

// The game's tables.
std::span<const ModelEntry> GameModels();
std::span<const UIEntry> GameUIs();
std::span<const CtrlEntry> GameCtrls();
std::span<const UICtrlEntry> GameUICtrls();

}  // namespace ProjectApp::ModuleRegister
