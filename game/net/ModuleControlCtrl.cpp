/*
 * Decides module use by joining three sources: the player's counts, the module table and the
 * login-day count. CanUse asks IsClosed, then looks for a count, then asks GetLimit, and leaves at
 * the first that settles the answer; it reads the counts but does not raise them. The sources are
 * locked anew on each call, so one that has gone falls back to no counts, no limit or day 0.
 */
#include "game/net/ModuleControlCtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginModel.h"

namespace ProjectApp {

using namespace ZendricCore;

ModuleControlCtrl::ModuleControlCtrl() : newDayListener_(this, &ModuleControlCtrl::ResetCounts) {}

void ModuleControlCtrl::OnInit() {
    instance_ = this;
    loginModel_ = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

void ModuleControlCtrl::OnStartUp() {
    preferencesMgr_ = PreferencesMgr::InstancePtr();
    moduleTable_ = ModuleControlVOModel::InstancePtr();
}

void ModuleControlCtrl::OnDispose() {
    // A later controller may have taken the pointer in its own OnInit, so only the current holder
    // clears it.
    if (instance_ == this) instance_ = nullptr;
    loginModel_.reset();
    preferencesMgr_.reset();
    moduleTable_.reset();
}

void ModuleControlCtrl::AddListener() { CtrlDispatcher::Instance().AddListener(CtrlMsg::NewDay, newDayListener_); }

void ModuleControlCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::NewDay, newDayListener_);
}

bool ModuleControlCtrl::CanUse(const std::string& moduleName, bool force) const {
    if (force) return true;
    if (IsClosed(moduleName)) return false;
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return true;  // no counts kept: nothing was used
    const Preferences::CounterMap& counts = prefs->Record().moduleControlDict;
    const auto count = counts.find(moduleName);
    if (count == counts.end()) return true;
    const int limit = GetLimit(moduleName);
    // The count is of uses already made, so the test is strict: with a limit of 3, a count of 2
    // still passes and a count of 3 does not.
    return limit == ModuleControlVOModel::Unlimited || count->second < limit;
}

int ModuleControlCtrl::GetLimit(const std::string& moduleName) const {
    const std::shared_ptr<ModuleControlVOModel> table = moduleTable_.lock();
    if (!table) return ModuleControlVOModel::Unlimited;
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    return table->GetUseLimit(moduleName, login ? login->loginDays() : 0);
}

bool ModuleControlCtrl::IsClosed(const std::string& moduleName) const {
    const std::shared_ptr<ModuleControlVOModel> table = moduleTable_.lock();
    return table && table->IsClosed(moduleName);
}

void ModuleControlCtrl::ResetCounts(const Payload&) {
    const std::shared_ptr<PreferencesMgr> prefs = preferencesMgr_.lock();
    if (!prefs) return;
    prefs->ModuleControlDict().clear();
    prefs->SaveModuleControlDict();
}

}  // namespace ProjectApp
