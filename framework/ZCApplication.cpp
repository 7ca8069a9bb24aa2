/*
 * Sets up the application component in two stages and handles restart and quit. Init marks the
 * application as focused and runs the init hook; Enable then registers the root objects, creates
 * the dispatchers and lastly lets the platform layer add its part.
 */
#include "framework/ZCApplication.h"

#include "engine/Host.h"
#include "framework/AppRoots.h"
#include "framework/AppSettings.h"
#include "framework/LogUtil.h"
#include "framework/dispatch/MainThreadDispatcher.h"

namespace ZendricCore {

void AppInitHook::Run() { ++RunCount; }

void ZCApplication::Init() {
    LogUtil::Log("[Application]Init " + AppConst::ProductCode);
    SetIsAppFocus(true);
    AppInitHook::Run();
}

void ZCApplication::Enable() {
    LogUtil::Log("[Application]Enable " + AppConst::ProductCode);
    CreateEngineSingletonRoot();
    // The cross-thread buses exist before any other thread may post to them.
    MainThreadDispatcher::Instance();
    ChannelDispatcher::Instance();
    // Calling an empty std::function throws, so a build without a registered platform layer skips
    // this.
    if (PlatformHooks::InitPlatformOS) PlatformHooks::InitPlatformOS();
}

void ZCApplication::CreateEngineSingletonRoot() {
    AppRoots::Set(AppRoots::ApplicationName, owner());
    engine::SceneObject* root = owner()->host().CreateObject(AppRoots::EngineSingletonName);
    AppRoots::Set(AppRoots::EngineSingletonName, root);
    if (engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName)) root->SetParent(frame, false);
}

void ZCApplication::Restart() {
    SetIsRestart(true);
    SetRestartCount(restartCount_ + 1);
    LogUtil::Log("[Application]Restart");
}

void ZCApplication::Quit() {
    LogUtil::Log("[Application]Quit");
    // The flag is set before the host is told, so code run by the shutdown already sees
    // IsAppQuit() as true. Being static, it remains readable after this component is gone.
    SetIsAppQuit(true);
    owner()->host().Quit();
}

void ZCApplication::OnClickAppHome() {}

void ZCApplication::OnClickAppEscape() {}

}  // namespace ZendricCore
