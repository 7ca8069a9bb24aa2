/*
 * Keeps plain and component managers in one list and drives them through start-up and teardown in
 * registration order. Each phase finishes for the whole list before the next begins, so a
 * manager's StartUp can rely on the listed managers having been through Init.
 */
#include "framework/app/GlobalMgr.h"

#include <algorithm>

#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "framework/module/ModuleMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/engineutil/EngineObjectUtil.h"

namespace ZendricCore {

void GlobalMgr::AddMgr(const std::shared_ptr<IMgr>& mgr) {
    if (!mgr) return;
    for (const auto& e : entries_) {
        if (e.Get() == mgr.get()) return;
    }
    entries_.push_back({mgr, {}, mgr.get()});
}

void GlobalMgr::AddMgr(engine::Component* monoMgr) {
    // The cast accepts a null pointer and gives null, so the test below ends before alive() is
    // called. It also finds the IMgr part of the object, whose address may differ from the
    // component's.
    auto* mgr = dynamic_cast<IMgr*>(monoMgr);
    if (!mgr || !monoMgr->alive()) return;
    for (const auto& e : entries_) {
        if (e.Get() == mgr) return;
    }
    // The raw IMgr pointer does not keep the object alive; Entry::Get hands it out only while the
    // component handle is still valid.
    entries_.push_back({nullptr, monoMgr->ref(), mgr});
}

std::vector<IMgr*> GlobalMgr::Managers() const {
    std::vector<IMgr*> out;
    for (const auto& e : entries_) {
        if (IMgr* m = e.Get()) out.push_back(m);
    }
    return out;
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    // Managers() returns a separate vector, so a manager that registers another one during this
    // loop cannot invalidate the iteration.
    for (IMgr* m : Managers()) m->Init();
    for (IMgr* m : Managers()) m->StartUp();
    ModuleMgr::Instance().StartUpAllModule();
    AppDispatcher::Instance().Dispatch(AppMsg::GlobalStartUpEnd, {});
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAll() {
    // Hold the plain managers while their Dispose clears their own slots.
    auto entries = entries_;
    for (const auto& e : entries) {
        if (IMgr* m = e.Get()) m->DisposeBefore();
    }
    for (const auto& e : entries) {
        // Get is asked again because a component may have gone during the first pass.
        if (IMgr* m = e.Get()) m->Dispose();
    }
    EngineObjectUtil::DestroySafe(AppRoots::Get(AppRoots::MonoManagerName));
    entries_.clear();
    std::vector<std::shared_ptr<void>> keep;
    for (auto& e : entries) {
        if (e.plain) keep.push_back(std::move(e.plain));
    }
    detail::Retire(std::make_shared<std::vector<std::shared_ptr<void>>>(std::move(keep)));
}

void GlobalMgr::Dispose() {
    Singleton<GlobalMgr>::Dispose();
    entries_.clear();
}

}  // namespace ZendricCore
