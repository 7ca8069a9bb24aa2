#pragma once
// Answers whether a named module may be used again today, from the per-module
// use counts of the player record (`moduleControlDict`) and the ModuleControl
// table: a module closed by its row is never usable, a module without a count
// always is, and otherwise the count must stay below the day's limit (the
// row's `newUseCount` on the player's first login day, its `useCount` on
// other days; -1, or no row, means unlimited). A forced check always passes.
// On a new day (CtrlMsg NewDay) every count is cleared at once and the empty
// map is saved. Which features raise the counts is theirs to decide.
//
// Instance() is the controller from its Init to its Dispose, null otherwise:
// callers test it. Before the first login the login-day count is unknown and
// the later-day limit applies. Registered as "ModuleControlCtrl". Main thread
// only.

#include <memory>
#include <string>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class LoginModel;
class PreferencesMgr;
class ModuleControlVOModel;

class ModuleControlCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "ModuleControlCtrl";

    ModuleControlCtrl();

    static ModuleControlCtrl* Instance() { return instance_; }

    // Whether the module may be used once more today; `force` skips every check.
    bool CanUse(const std::string& moduleName, bool force) const;
    // The module's use limit for today; -1 (unlimited) without a row.
    int GetLimit(const std::string& moduleName) const;
    // The table has a row for the module that closes it.
    bool IsClosed(const std::string& moduleName) const;

protected:
    void OnInit() override;
    void OnStartUp() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void ResetCounts(const ZendricCore::Payload& payload);

    static inline ModuleControlCtrl* instance_ = nullptr;
    // Weak: the registry and the singletons' owners decide their lives.
    std::weak_ptr<LoginModel> loginModel_;
    std::weak_ptr<PreferencesMgr> preferencesMgr_;
    std::weak_ptr<ModuleControlVOModel> moduleTable_;
    ZendricCore::Action<const ZendricCore::Payload&> newDayListener_;
};

}  // namespace ProjectApp
