/*
 * Drives the application's life cycle: it sets up the shared roots and buses, passes engine
 * notifications on as messages, and tears everything down for a quit or a restart. Each
 * notification handler updates its flag first and dispatches afterwards, so listeners already read
 * the new state. Quit only asks the engine to stop, and disposal follows in OnApplicationQuit.
 * Restart runs as a routine over several frames and ends by calling Enable again, so Enable has to
 * work both at start-up and after a teardown.
 */
#include "framework/app/ZCApplication.h"

#include <algorithm>

#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppConst.h"
#include "framework/app/GlobalMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/util/engineutil/EngineObjectUtil.h"

namespace ZendricCore {

void AppInitHook::Run() { ++RunCount; }

void ZCApplication::Init() {
    LogUtil::Log("[Application]Init " + AppConst::ProductCode);
    // The flag starts out false, so focus is taken as given until the engine reports a change.
    SetIsAppFocus(true);
    AppInitHook::Run();
}

void ZCApplication::Enable() {
    LogUtil::Log("[Application]Enable " + AppConst::ProductCode);
    CreateEngineSingletonRoot();
    // The cross-thread buses exist before any other thread may post to them.
    MainThreadDispatcher::Instance();
    ChannelDispatcher::Instance();
    // The hook is optional; an empty std::function would throw if called, hence the test. The same
    // holds for KillAllTweens.
    if (PlatformHooks::InitPlatformOS) PlatformHooks::InitPlatformOS();
}

void ZCApplication::CreateEngineSingletonRoot() {
    // Registers this component's own object, then a fresh root for engine singletons below the
    // framework root. A restart destroys that second object, so it is created anew on every
    // Enable.
    AppRoots::Set(AppRoots::ApplicationName, owner());
    engine::SceneObject* root = owner()->host().CreateObject(AppRoots::EngineSingletonName);
    AppRoots::Set(AppRoots::EngineSingletonName, root);
    HierarchyUtil::SetParent(root, AppRoots::Get(AppRoots::ZendricFrameName), false);
}

// ---- engine notifications ----

void ZCApplication::OnApplicationFocus(bool hasFocus) {
    LogUtil::LogFormat("[Application]OnApplicationFocus {0}", hasFocus);
    SetIsAppFocus(hasFocus);
    if (hasFocus) {
        // Gaining focus and resuming go through MainThreadDispatcher, whose instance may be null,
        // and then the message is skipped. Losing focus and pausing use AppDispatcher.
        if (auto* mt = MainThreadDispatcher::Instance()) mt->Dispatch(MainThreadMsg::ApplicationFocusGained, true);
    } else {
        // Stored before the dispatch, so listeners to the loss can already read the time.
        SetLastFocusFlaseTime(TimeMgr::Instance().GetServerTimestamp());
        AppDispatcher::Instance().Dispatch(AppMsg::ApplicationFocusLost, false);
    }
}

void ZCApplication::OnApplicationPause(bool paused) {
    LogUtil::LogFormat("[Application]OnApplicationPause {0}", paused);
    SetIsAppPause(paused);
    if (paused) {
        AppDispatcher::Instance().Dispatch(AppMsg::ApplicationPause, true);
    } else if (auto* mt = MainThreadDispatcher::Instance()) {
        mt->Dispatch(MainThreadMsg::ApplicationResume, false);
    }
}

void ZCApplication::OnApplicationQuit() {
    LogUtil::Log("[Application]OnApplicationQuit");
    SetIsAppQuit(true);
    // Sent while modules and managers still exist; DisposeAll would leave the listeners nothing to
    // work with.
    AppDispatcher::Instance().Dispatch(AppMsg::ApplicationQuit, {});
    DisposeAll();
}

void ZCApplication::Update() {
    engine::Host& host = owner()->host();
    if (host.app().platform != engine::Platform::Android) return;
    // Both handlers are virtual, so a derived application can replace the reaction to a key.
    if (host.GetKeyDown(engine::KeyCode::Home)) OnClickAppHome();
    if (host.GetKeyDown(engine::KeyCode::Escape)) OnClickAppEscape();
}

void ZCApplication::OnClickAppHome() {
    AppDispatcher::Instance().Dispatch(AppMsg::AppHomeKey, {});
    LogUtil::Log("[Application]OnClickAppHome");
}

void ZCApplication::OnClickAppEscape() {
    AppDispatcher::Instance().Dispatch(AppMsg::AppEscapeKey, {});
    LogUtil::Log("[Application]OnClickAppEscape");
}

// ---- restart and quit ----

void ZCApplication::DisposeAll() {
    // Modules go first, while the managers they may use still stand.
    ModuleMgr::Instance().DisposeAllModule();
    GlobalMgr::Instance().DisposeAll();
    GlobalMgr::Instance().Dispose();
}

void ZCApplication::Quit() {
    LogUtil::Log("[Application]Quit");
    owner()->host().Quit();  // the engine's quit notification follows at the end of the frame
}

void ZCApplication::Restart() {
    LogUtil::Log("[Application]Restart");
    SetIsRestart(true);
    SetRestartCount(restartCount_ + 1);
    StartRoutine(RestartRoutine());
}

void ZCApplication::DestroyRootObjects() {
    engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName);
    // Names are compared with the top-level ancestor only, so everything below a kept root
    // survives, whatever it is called.
    const std::vector<std::string> kept = {AppRoots::LauncherName, AppRoots::EngineEventSystemName,
                                           AppRoots::ApplicationName, AppRoots::EngineSingletonName};
    auto isKept = [&](const engine::SceneObject* top) {
        if (std::find(kept.begin(), kept.end(), top->name()) != kept.end()) return true;
        const auto& extra = PlatformHooks::KeptRootNames;
        return std::find(extra.begin(), extra.end(), top->name()) != extra.end();
    };
    for (engine::SceneObject* o : owner()->host().AllObjects(false)) {
        // Destroying one object may already have ended others later in the list.
        if (!o->alive() || o == frame) continue;
        // The top-level ancestor below the framework root, or the topmost one elsewhere.
        engine::SceneObject* top = o;
        while (top->parent() && top->parent() != frame) top = top->parent();
        if (!isKept(top)) owner()->host().Destroy(o);
    }
}

// Scene objects go first, then the managers, then the singleton root, with a frame end after each
// round of destruction. The singleton root is in the kept list, so it still exists while the
// managers dispose. The application's own name is kept as well, since this routine runs on that
// object.
engine::Routine ZCApplication::RestartRoutine() {
    if (PlatformHooks::KillAllTweens) PlatformHooks::KillAllTweens();
    DestroyRootObjects();
    co_yield engine::kEndOfFrame;
    DisposeAll();
    EngineObjectUtil::DestroySafe(AppRoots::Get(AppRoots::EngineSingletonName));
    co_yield engine::kEndOfFrame;
    Enable();
}

}  // namespace ZendricCore
