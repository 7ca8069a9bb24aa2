/*
 * Keeps the modules by name and drives them through their phases. Registration comes first,
 * because InitModule and the later phase calls walk just what is registered at that moment. The
 * enabled and constructed flags held in each controller decide which steps run and whether
 * SetEnabled may build it or tear it down. Teardown empties the registries but hands the module
 * pointers to a deferred release, so a module can take part in its own removal.
 */
#include "framework/module/ModuleMgr.h"

#include <algorithm>

#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore {

void ModuleMgr::RegisterModel(const std::string& name, std::shared_ptr<BaseModel> model) {
    if (!model) return;
    model->SetModelName(name);
    models_.Set(name, std::move(model));
}

void ModuleMgr::RegisterUI(const std::string& name, UIClassInfo type) { uiTypes_.Set(name, std::move(type)); }

// The name is set on the controller as well as used as the key, because InitModule compares
// ctrlName() with the disable list. A null controller is ignored.
void ModuleMgr::RegisterCtrl(const std::string& name, std::shared_ptr<BaseCtrl> ctrl) {
    if (!ctrl) return;
    ctrl->SetCtrlName(name);
    ctrls_.Set(name, std::move(ctrl));
}

void ModuleMgr::RegisterUICtrl(const std::string& name, std::shared_ptr<BaseUICtrl> ctrl) {
    if (!ctrl) return;
    ctrl->SetCtrlName(name);
    uiCtrls_.Set(name, std::move(ctrl));
}

std::shared_ptr<BaseModel> ModuleMgr::GetModel(const std::string& name) const {
    if (auto* m = models_.Find(name)) return *m;
    LogUtil::LogError("[ModuleMgr]No Have This Model " + name);
    return nullptr;
}

const UIClassInfo* ModuleMgr::GetUIType(const std::string& name) const {
    if (auto* t = uiTypes_.Find(name)) return t;
    LogUtil::LogError("[ModuleMgr] No Have this UI " + name);
    return nullptr;
}

std::shared_ptr<BaseCtrl> ModuleMgr::GetCtrl(const std::string& name) const {
    if (auto* c = ctrls_.Find(name)) return *c;
    LogUtil::LogError("[ModuleMgr]No Have This Ctrl " + name);
    return nullptr;
}

std::shared_ptr<BaseUICtrl> ModuleMgr::GetUICtrl(const std::string& name) const {
    if (auto* c = uiCtrls_.Find(name)) return *c;
    LogUtil::LogError("[ModuleMgr]No Have This UICtrl " + name);
    return nullptr;
}

void ModuleMgr::Init() {
    BaseMgr<ModuleMgr>::Init();
    InitModule();
}

// Each pre-init runs before the first Init, so a module's OnInit can count on OnPreInit having run
// for the other enabled modules. Models are initialised before controllers, which lets a
// controller's OnInit use model data.
void ModuleMgr::InitModule() {
    const auto& disabled = AppSetting::DisableModuleList;
    auto preInit = [&disabled](BaseCtrl& c) {
        if (!c.isEnabled()) return;
        // A listed controller is switched off before Construct, so it stays unconstructed and its
        // Init below returns at once. SetEnabled can still build it later, as that needs both
        // flags to be false.
        if (std::find(disabled.begin(), disabled.end(), c.ctrlName()) != disabled.end()) {
            c.SetEnabledFlag(false);
            return;
        }
        c.Construct();
    };
    for (auto& m : models_.Values()) m->Construct();
    for (auto& c : ctrls_.Values()) preInit(*c);
    for (auto& c : uiCtrls_.Values()) preInit(*c);
    for (auto& m : models_.Values()) m->Init();
    for (auto& c : ctrls_.Values()) c->Init();
    for (auto& c : uiCtrls_.Values()) c->Init();
    LogUtil::Log("[ModuleMgr]InitModule");
}

void ModuleMgr::StartUpAllModule() {
    for (auto& m : models_.Values()) m->StartUp();
    for (auto& c : ctrls_.Values()) c->StartUp();
    for (auto& c : uiCtrls_.Values()) c->StartUp();
    LogUtil::Log("[ModuleMgr]StartUpAllModule");
}

// Disabled controllers are included: BaseCtrl::ReadData does not test the flag, so an OnReadData
// hook can run without OnInit having run.
void ModuleMgr::AllModuleReadData() {
    for (auto& m : models_.Values()) m->ReadData();
    for (auto& c : ctrls_.Values()) c->ReadData();
    for (auto& c : uiCtrls_.Values()) c->ReadData();
    LogUtil::Log("[ModuleMgr]AllModuleReadData");
}

void ModuleMgr::AllModuleStartGame() {
    for (auto& m : models_.Values()) m->StartGame();
    for (auto& c : ctrls_.Values()) c->StartGame();
    for (auto& c : uiCtrls_.Values()) c->StartGame();
    LogUtil::Log("[ModuleMgr]AllModuleStartGame");
}

// Brings one controller up or down outside the common phases. Enabling runs Construct, Init and
// StartUp but not ReadData or StartGame, so a controller enabled during play gets no OnReadData or
// OnStartGame from here. Repeating a call with the same value does nothing.
template <typename Ctrl>
void ModuleMgr::SetEnabled(Ctrl& ctrl, bool enabled) {
    if (enabled) {
        if (ctrl.isEnabled() || ctrl.IsConstructed()) return;
        // The flag goes up first because the three steps below test it and would skip their hooks.
        ctrl.SetEnabledFlag(true);
        ctrl.Construct();
        ctrl.Init();
        ctrl.StartUp();
    } else {
        if (!ctrl.isEnabled() || !ctrl.IsConstructed()) return;
        // Dispose has to precede clearing the flag: on a disabled controller it returns early,
        // leaving listeners and references in place.
        ctrl.Dispose();
        ctrl.SetEnabledFlag(false);
    }
}

void ModuleMgr::SetCtrlEnabled(const std::string& name, bool enabled) {
    if (auto c = GetCtrl(name)) SetEnabled(*c, enabled);
}

void ModuleMgr::SetUICtrlEnabled(const std::string& name, bool enabled) {
    if (auto c = GetUICtrl(name)) SetEnabled(*c, enabled);
}

// The same object stays registered, so pointers to it remain valid. Just Dispose and Init run;
// OnPreInit, OnStartUp and OnReadData are not repeated.
void ModuleMgr::ResetModel(const std::string& name) {
    if (auto m = GetModel(name)) {
        m->Dispose();
        m->Init();
    }
}

void ModuleMgr::ResetAllModel() {
    for (auto& m : models_.Values()) {
        m->Dispose();
        m->Init();
    }
}

namespace {
// Disposed modules stay alive to the end of the frame: the teardown is often
// started from inside one of their own handlers.
template <typename T>
void RetireAll(std::vector<T> values) {
    detail::Retire(std::make_shared<std::vector<T>>(std::move(values)));
}
}  // namespace

void ModuleMgr::DisposeAllModel() {
    // A local copy is walked, so an OnDispose hook that changes the registry does not disturb the
    // loop, and the copy keeps the models alive past Clear.
    auto models = models_.Values();
    for (auto& m : models) m->Dispose();
    models_.Clear();
    RetireAll(std::move(models));
}

void ModuleMgr::DisposeAllCtrl() {
    auto ctrls = ctrls_.Values();
    auto uiCtrls = uiCtrls_.Values();
    // Both registries stay filled until each controller is disposed, so OnDispose can still look
    // up other controllers by name.
    for (auto& c : ctrls) c->Dispose();
    for (auto& c : uiCtrls) c->Dispose();
    ctrls_.Clear();
    uiCtrls_.Clear();
    RetireAll(std::move(ctrls));
    RetireAll(std::move(uiCtrls));
}

// Models go first and are already unregistered when controllers are disposed; a GetModel call in a
// controller's OnDispose logs an error and returns null.
void ModuleMgr::DisposeAllModule() {
    DisposeAllModel();
    DisposeAllCtrl();
}

// Drops the registrations without calling the modules' own Dispose, so DisposeAllModule has to run
// earlier if their OnDispose hooks are needed. The lists are retired before Clear so that clearing
// does not release the last reference.
void ModuleMgr::Dispose() {
    BaseMgr<ModuleMgr>::Dispose();
    RetireAll(models_.Values());
    RetireAll(ctrls_.Values());
    RetireAll(uiCtrls_.Values());
    models_.Clear();
    uiTypes_.Clear();
    ctrls_.Clear();
    uiCtrls_.Clear();
}

}  // namespace ZendricCore
