/*
 * Drives two fixed tables of plain function pointers, one for the managers and one for the module
 * registries, each walked from front to back. The first table has one instantiation of AddManager
 * per manager type, and its entries hand that type to GlobalMgr. The second pairs each action with
 * a name and is visible to other code through the header. Position in a table is the only thing
 * that sets the order, so moving an entry changes start-up.
 */
#include "game/shell/GameBootstrap.h"

#include "framework/app/GameMgr.h"
#include "framework/app/GlobalMgr.h"
#include "framework/app/LogMgr.h"
#include "framework/assets/AppVersionMgr.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/assets/PermanentAssetMgr.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/update/VersionUpdateMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/debug/AssistDebugMgr.h"
#include "framework/dispatch/DispatcherMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/scene/SceneMgr.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/time/TickMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/time/TimerMgr.h"
#include "framework/view/ScreenshotMgr.h"
#include "game/data/ConfigTableRegister.h"
#include "game/data/player/GameDataMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/net/HttpMgr.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WSNetProxyMgr.h"
#include "game/shell/ModuleRegister.h"
#include "game/shell/ProtocolRegister.h"
#include "game/shell/SceneRegister.h"
#include "game/shell/TestMgr.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/WorldSpaceMgr.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp::GameBootstrap {

using namespace ZendricCore;

namespace {

// Gives every manager type a function of the same signature, void(), which lets different types
// sit in one array. A new manager needs only an entry in the list; the array works out its own
// length.
template <typename Mgr>
void AddManager() {
    GlobalMgr::Instance().AddMgr<Mgr>();
}

// The manager list's order is the order of every manager's Init and StartUp.
constexpr std::array kManagers{
    &AddManager<ModuleMgr>,         &AddManager<AssistDebugMgr>,  &AddManager<AssetBundleMgr>,  &AddManager<ConfigMgr>,       &AddManager<TimeMgr>,
    &AddManager<DispatcherMgr>,     &AddManager<GameMgr>,         &AddManager<PermanentAssetMgr>,
    &AddManager<LoadPipelineMgr>,   &AddManager<LogMgr>,          &AddManager<ResMgr>,
    &AddManager<SceneMgr>,          &AddManager<AppVersionMgr>,   &AddManager<WSNetMgr>,        &AddManager<WSNetProxyMgr>,
    &AddManager<CoroutineMgr>,      &AddManager<HttpMgr>,         &AddManager<SceneSwitchMgr>, &AddManager<ScreenshotMgr>,
    &AddManager<TickMgr>,           &AddManager<TimerMgr>,        &AddManager<VersionUpdateMgr>, &AddManager<WorldSpaceMgr>,
    &AddManager<ZendricPlugin::ChannelMgr>, &AddManager<GameDataMgr>, &AddManager<PreferencesMgr>,
    &AddManager<TestMgr>,
};

}  // namespace

void RegisterManagers() {
    for (auto add : kManagers) add();
}

// The length 9 is also written in the header's extern declaration, and both must change when a
// step is added. With too few entries the rest would be filled with null names and null actions,
// which RegisterModules would pass over silently. The lambdas capture nothing, as they must to
// convert to plain function pointers, and the game's lists are fetched only when a step runs, not
// when the table is set up.
const std::array<RegistryStep, 9> moduleRegistrySteps{{
    {"SceneRegister.RegisterScenes", [] { SceneRegister::RegisterScenes(SceneRegister::GameScenes()); }},
    {"ConfigTableRegister", [] { ConfigTableRegister::RegisterTables(ConfigTableRegister::GameTables()); }},
    {"ProtocolRegister.RegisterProtocols", [] { ProtocolRegister::RegisterProtocols(); }},
    {"ModuleRegister.RegisterModels", [] { ModuleRegister::RegisterModels(ModuleRegister::GameModels()); }},
    {"ModuleRegister.RegisterUIs", [] { ModuleRegister::RegisterUIs(ModuleRegister::GameUIs()); }},
    {"ModuleRegister.RegisterCtrls", [] { ModuleRegister::RegisterCtrls(ModuleRegister::GameCtrls()); }},
    {"ModuleRegister.RegisterUICtrls", [] { ModuleRegister::RegisterUICtrls(ModuleRegister::GameUICtrls()); }},
    {"UIPackageRegister.BindAllPackages", &UIPackageRegister::BindAllPackages},
    {"UIPackageRegister.AddCommonPackages", &UIPackageRegister::AddCommonPackages},
}};

void RegisterModules() {
    for (const RegistryStep& step : moduleRegistrySteps) {
        // A step with a null action is passed over and the ones after it still run.
        if (step.run) step.run();
    }
}

}  // namespace ProjectApp::GameBootstrap
