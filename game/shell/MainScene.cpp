/*
 * Carries the launch from scene entry to the running game as a chain of handlers, where each one
 * drops its own listener, adds the next and then starts the work that will trigger it. Step bodies
 * go through RunStep, so an exception in one of them leads to FailLaunch, which sets launchFailed_
 * and thereby turns later steps into no-ops until the next OnEnter. Listeners and timers are
 * removed by building an equal callback again, from the same object and method. The asset loader
 * is shared by the whole process and is kept outside the scene object.
 */
#include "game/shell/MainScene.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Host.h"
#include "framework/app/GameMgr.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/update/VersionUpdateMgr.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/LoggedCall.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/player/GameDataMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/InfoCtrl.h"
#include "game/net/LoginCtrl.h"
#include "game/net/LoginModel.h"
#include "game/net/WeakNetworkCtrl.h"
#include "game/shell/ProjectApplication.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/windows/CommonWindowData.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using namespace ZendricCore;
using ZendricPlugin::ChannelMgr;
using Events = StatisticEventNames;

namespace {

// The process-wide loader of the scene class.
std::unique_ptr<AssetLoader>& SharedLoaderSlot() {
    // Returned as a reference to the pointer itself, so GetSharedAssetLoader can fill the slot and
    // Dispose can empty it again.
    static std::unique_ptr<AssetLoader> loader;
    return loader;
}

// The measurements that begin when the main scene is entered, in order.
constexpr const char* kEntryTimedEvents[] = {Events::DlldConnectLogin1, Events::DlldPreferencesInit2,
                                             Events::DlldConfigInit3, Events::DlldLoadComplete4,
                                             Events::DlldGameStart5};

// With no application object the run counts as Later, so no new-user twin is sent.
InstallRun CurrentInstallRun() {
    const ProjectApplication* app = ProjectApplication::Instance();
    return app && app->IsNewInstall() ? InstallRun::FirstAfterInstall : InstallRun::Later;
}

// The event and, on the first run after installation, its new-user twin.
void SendEvent(const char* event) {
    for (std::string_view name : Events::NamesToSend(event, CurrentInstallRun()))
        ChannelMgr::Instance().OnEvent(std::string(name));
}
// The names are worked out afresh here and in EndTimedEvent. A twin begun here is ended there only
// if the install state still gives the same answer.
void BeginTimedEvent(const char* event) {
    for (std::string_view name : Events::NamesToSend(event, CurrentInstallRun()))
        ChannelMgr::Instance().BeginTimedEvent(std::string(name));
}
void EndTimedEvent(const char* event, double limitMs) {
    for (std::string_view name : Events::NamesToSend(event, CurrentInstallRun()))
        ChannelMgr::Instance().EndTimedEvent(std::string(name), limitMs, true);
}

// Without a timer the action runs inside this call, before the caller continues. StartGame may
// therefore run nested in the step that scheduled it.
void Schedule(float delay, const Action<>& action) {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(delay, action);
    } else {
        action();  // no host to time it: go on at once rather than never
    }
}

// Callers pass a newly built Action, so the match depends on the object and method it names. A
// lambda could not be named again this way.
void Unschedule(const Action<>& action) {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) timer->RemoveTimer(action);
}

void Report(LaunchStep step) { LaunchFlow::ReportProgress(step, AppSetting::IsSmoothProgress); }

// The `game_data` member of the last login reply, for the game-data manager's first sync.
const JsonValue* LoginGameData() {
    // The result points into the reply held by the login model and is not a copy. It is null when
    // there is no model or no login reply yet.
    const auto model = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
    if (!model || !model->loginData()) return nullptr;
    return &model->loginData()->game_data;
}

// Turns a missing controller into an exception, which RunStep reports as a failed step with the
// controller's name in the message, instead of a null dereference.
template <typename T>
T& Running(T* ctrl, const char* name) {
    if (!ctrl) throw std::runtime_error(std::string(name) + " is not running");
    return *ctrl;
}

}  // namespace

// A call after Dispose makes a new loader, so a reference kept from before Dispose must not be
// used.
AssetLoader& MainScene::GetSharedAssetLoader() {
    std::unique_ptr<AssetLoader>& loader = SharedLoaderSlot();
    if (!loader) loader = std::make_unique<AssetLoader>();
    return *loader;
}

void MainScene::Dispose() {
    RemoveLaunchListeners();
    CancelLaunchTimers();
    // This timer is not part of CancelLaunchTimers, so it has to be dropped here before the object
    // it points to goes away.
    Unschedule(Action<>(this, &MainScene::HideSplash));
    if (std::unique_ptr<AssetLoader>& loader = SharedLoaderSlot()) {
        loader->Dispose();
        loader.reset();
    }
}

// ---- entry ----

void MainScene::OnEnter() {
    // Without this reset, an entry after a failed launch would skip every step.
    launchFailed_ = false;
    const engine::Host* host = engine::Host::TryCurrent();
    // The start time is in seconds and the event takes whole milliseconds: 2.5 s is sent as 2500.
    // With no host the value is 0.
    const double sinceStartMs = host ? host->realtimeSinceStartup() * 1000.0 : 0.0;
    ChannelMgr::Instance().OnEventValue(Events::DlldFrameLaunch0, static_cast<int>(sinceStartMs), true);
    // All five clocks start together here, so each one measures the time from scene entry to the
    // point where it is ended, not the length of a single step. They go to ChannelMgr directly and
    // have no new-user twin.
    for (const char* event : kEntryTimedEvents) ChannelMgr::Instance().BeginTimedEvent(event);
    AppRunFlags::IsStartUpDone = false;
    Report(LaunchStep::VersionUpdate);
}

void MainScene::OnLeave() {
    RemoveLaunchListeners();
    CancelLaunchTimers();
    // Uses the same group as the PreLoad call in OnConfigReady. It runs on every leave, even when
    // the launch stopped before preloading.
    LoadPipelineMgr::Instance().ReleasePreload(GetPreloadGroup());
}

void MainScene::OnSceneReady(const std::any&) {
    SendEvent(Events::InitLoadingPage);
    BeginTimedEvent(Events::LoginSucceed);
    BeginTimedEvent(Events::LoadingTime);
    // A step that fails in here is handled inside RunStep, so the splash page is still scheduled
    // to hide and does not stay over the error window.
    StartUpAppProcess();
    Schedule(AppSetting::SplashHideDelay, Action<>(this, &MainScene::HideSplash));
}

void MainScene::StartUpAppProcess() {
    RunStep(LaunchStep::VersionUpdate, [this] {
        LogUtil::Log("[MainScene]Start Up App Process");
        AppDispatcher::Instance().Dispatch(AppMsg::AppProcessStart, Payload{});
        // Leaves only the lambda. With packaged data the function goes on to InitAssets below;
        // otherwise the content manager calls InitAssets when it has finished.
        if (AppSetting::UsePackagedData) return;
        VersionUpdateMgr* content = VersionUpdateMgr::Instance();
        if (!content) throw std::runtime_error("the content step's manager is gone (the application quits)");
        content->StartUpProcess(Action<>(this, &MainScene::InitAssets), Action<>(this, &MainScene::OnContentStepFailed));
    });
    if (AppSetting::UsePackagedData && !launchFailed_) InitAssets();
}

// The callback brings no exception and no step, so the step is named here and the failure path is
// entered directly.
void MainScene::OnContentStepFailed() { FailLaunch(LaunchStep::VersionUpdate); }

void MainScene::HideSplash() {
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->hideSplashPage();
}

// ---- the steps ----

void MainScene::InitAssets() {
    RunStep(LaunchStep::AssetsInit, [this] {
        // The listener goes in before the work starts, here and in the later steps. If the work
        // completed within the call and the listener came after it, the message would be missed
        // and the launch would wait for good.
        AppDispatcher::Instance().AddListener(AppMsg::AssetsInitDone,
                                              AppDispatcher::Callback(this, &MainScene::OnAssetsReady));
        LogUtil::Log("[MainScene]Init Assets");
        Report(LaunchStep::AssetsInit);
        // Content in the data folder is read from its bundles from here on.
        if (!AppSetting::UsePackagedData) AssetBundleMgr::Instance().InitAssetBundle([] {});
        ResMgr::Instance().InitAssets();
    });
}

void MainScene::OnAssetsReady(const Payload&) {
    RunStep(LaunchStep::PermanentAssetsInit, [this] {
        AppDispatcher& app = AppDispatcher::Instance();
        app.RemoveListener(AppMsg::AssetsInitDone, AppDispatcher::Callback(this, &MainScene::OnAssetsReady));
        app.AddListener(AppMsg::PermanentAssetsReady,
                        AppDispatcher::Callback(this, &MainScene::OnPermanentAssetsReady));
        Report(LaunchStep::PermanentAssetsInit);
        ResMgr::Instance().LoadPermanentAssets();
    });
}

void MainScene::OnPermanentAssetsReady(const Payload&) {
    RunStep(LaunchStep::ConnectLogin, [this] {
        ChannelMgr::Instance().EndTimedEvent(Events::DlldConnectLogin1, ChannelMgr::kNoPracticalLimitMs, true);
        AppDispatcher::Instance().RemoveListener(AppMsg::PermanentAssetsReady,
                                                 AppDispatcher::Callback(this, &MainScene::OnPermanentAssetsReady));
        CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
        // An online and an offline login lead to the same handler. Whichever comes first removes
        // both listeners, so the other one cannot run the step again.
        ctrl.AddListener(CtrlMsg::LoginSucceed, CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
        ctrl.AddListener(CtrlMsg::WeakNetworkLogin, CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
        Report(LaunchStep::ConnectLogin);
        // The game-data manager syncs on the first login, from the reply this login brings.
        GameDataMgr::SetLoginGameDataQuery(&LoginGameData);
        // If the controller is missing, the two listeners just added are taken off again by
        // FailLaunch.
        LoginCtrl& login = Running(LoginCtrl::Instance(), LoginCtrl::kCtrlName);
        login.CheckLocalDataVersion();
        login.ConnectLogin();
        // A successful login does not cancel this timer; DecideOfflineLogin looks at the state
        // when it fires and returns if the server is ready.
        if (LaunchFlow::IsWeakLogin()) StartOfflineLoginTimer();
    });
}

void MainScene::StartOfflineLoginTimer() {
    Schedule(OfflineLoginDelaySeconds, Action<>(this, &MainScene::DecideOfflineLogin));
}

void MainScene::DecideOfflineLogin() {
    RunStep(LaunchStep::ConnectLogin, [] {
        const LoginCtrl* login = LoginCtrl::Instance();
        // A missing login controller counts as not prompting, so the decision goes on to the
        // offline check.
        if (AppRunFlags::IsServerReady() || (login && login->isUpdatePrompting())) return;
        WeakNetworkCtrl* weak = WeakNetworkCtrl::Instance();
        if (weak && weak->CanOfflineLogin()) {
            LogUtil::Log("[MainScene]Can Offline Login");
            weak->StartOfflineLogin();
            return;
        }
        // The login listeners stay in place, so a login that succeeds later still moves the launch
        // on. Nothing here starts the timer again.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowReconnect, Payload{});
    });
}

void MainScene::OnLoginSucceeded(const Payload&) {
    RunStep(LaunchStep::PreferencesInit, [this] {
        ChannelMgr::Instance().EndTimedEvent(Events::DlldPreferencesInit2, ChannelMgr::kNoPracticalLimitMs, true);
        CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
        ctrl.RemoveListener(CtrlMsg::LoginSucceed, CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
        ctrl.RemoveListener(CtrlMsg::WeakNetworkLogin,
                            CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
        ctrl.AddListener(CtrlMsg::PreferencesReady, CtrlDispatcher::Callback(this, &MainScene::OnPreferencesReady));
        Report(LaunchStep::PreferencesInit);
        const auto model = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
        // Null when there is no model or it holds no reply, so InitFromLogin has to cope with a
        // null argument.
        const Protocol::S2C_reg_login_data* reply = model && model->loginData() ? &*model->loginData() : nullptr;
        PreferencesMgr::Instance().InitFromLogin(reply);
    });
}

void MainScene::OnPreferencesReady(const Payload&) {
    RunStep(LaunchStep::ConfigInit, [this] {
        ChannelMgr::Instance().EndTimedEvent(Events::DlldConfigInit3, ChannelMgr::kNoPracticalLimitMs, true);
        CtrlDispatcher::Instance().RemoveListener(CtrlMsg::PreferencesReady,
                                                  CtrlDispatcher::Callback(this, &MainScene::OnPreferencesReady));
        AppDispatcher::Instance().AddListener(AppMsg::ClientConfigParsed,
                                              AppDispatcher::Callback(this, &MainScene::OnConfigReady));
        Report(LaunchStep::ConfigInit);
        ConfigMgr& configs = ConfigMgr::Instance();
        // The tables may have been parsed before this step began, in which case their completion
        // message has already gone out and waiting for it would stall the launch.
        switch (configs.ClientConfigState()) {
            case ConfigGroupState::Parsed:
                // Calls the handler directly, and it removes the listener added above. It has its
                // own RunStep, so a failure inside it is logged as PreloadStart and not as
                // ConfigInit.
                OnConfigReady(Payload{});
                break;
            case ConfigGroupState::Loading:
                break;  // started early at the manager's Init: its end message is heard
            case ConfigGroupState::NotStarted:
            case ConfigGroupState::Failed:
                // An early parse that failed gets another try here.
                configs.ParseClientConfigs();
                break;
        }
    });
}

void MainScene::OnConfigReady(const Payload&) {
    RunStep(LaunchStep::PreloadStart, [this] {
        AppDispatcher& app = AppDispatcher::Instance();
        app.RemoveListener(AppMsg::ClientConfigParsed, AppDispatcher::Callback(this, &MainScene::OnConfigReady));
        // Added one step ahead, because OnPreloadFinished completes the progress and the message
        // may follow at once.
        app.AddListener(AppMsg::LaunchProgressComplete,
                        AppDispatcher::Callback(this, &MainScene::OnProgressComplete));
        Report(LaunchStep::PreloadStart);
        // The preload list is empty, yet the call is still needed: its completion callback is what
        // takes the launch to the next step.
        LoadPipelineMgr::Instance().PreLoad(GetPreloadGroup(), GetAssetLoader(), &preloadList_, {},
                                            [this] { OnPreloadFinished(); });
    });
}

void MainScene::OnPreloadFinished() {
    RunStep(LaunchStep::ShowScene, [] {
        Report(LaunchStep::ShowScene);
        // The game does not start here. The chain resumes when LaunchProgressComplete arrives,
        // which lets a smoothly moving progress bar reach its end first.
        LaunchFlow::CompleteProgress(AppSetting::IsSmoothProgress);
    });
}

void MainScene::OnProgressComplete(const Payload&) {
    RunStep(LaunchStep::ShowScene, [this] {
        ChannelMgr::Instance().EndTimedEvent(Events::DlldLoadComplete4, ChannelMgr::kNoPracticalLimitMs, true);
        AppDispatcher::Instance().RemoveListener(AppMsg::LaunchProgressComplete,
                                                 AppDispatcher::Callback(this, &MainScene::OnProgressComplete));
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreloadComplete, Payload{});
        // Leaving the scene or failing during this delay cancels the timer, so the game does not
        // start afterwards.
        Schedule(AppSetting::GameStartDelay, Action<>(this, &MainScene::StartGame));
    });
}

void MainScene::StartGame() {
    RunStep(LaunchStep::ShowScene, [this] {
        ReportGameEntry();
        // Sound is optional: without an audio manager the game starts silently and the step does
        // not fail.
        if (AudioMgr* audio = AudioMgr::Instance()) {
            audio->InitDefaultButtonClickSound(AudioNames::UiButtonDefault);
            audio->PlayBGM(AudioNames::BgmMainScene, true);
        }
        LaunchFlow::InvokeStartGameHook();
        ModuleMgr::Instance().AllModuleStartGame();
        // The modules have been through their start phase by now, and the loading screen closes
        // only after the scene messages have gone out, so it covers all of that work.
        ShowScene();
        CloseLoading(false);
        ChannelMgr::Instance().EndTimedEvent(Events::DlldGameStart5, ChannelMgr::kNoPracticalLimitMs, true);
    });
}

void MainScene::ReportGameEntry() {
    if (const InfoCtrl* info = InfoCtrl::Instance()) info->SendPushToken();
    ChannelMgr::Instance().ApplySdkChannel();
    // The clock was started in OnSceneReady. With the limit of 120000 ms, a load of 95 s is
    // reported and one of 130 s is not.
    EndTimedEvent(Events::LoadingTime, LoadingTimeLimitMs);
    SendEvent(Events::InitMainPage);
}

void MainScene::ShowScene() {
    LogUtil::Log("[MainScene]ShowScene");
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.Dispatch(CtrlMsg::SceneShown, Payload{});
    // Listeners of SceneShown still read false here, while those of the two later messages read
    // true.
    AppRunFlags::IsStartUpDone = true;
    ctrl.Dispatch(CtrlMsg::SceneShownAfter, Payload{});
    ctrl.Dispatch(CtrlMsg::SceneShownLast, Payload{});
}

// ---- failure ----

void MainScene::RunStep(LaunchStep step, const std::function<void()>& body) {
    // Catches callbacks that arrive after a failure, such as a late content or preload completion,
    // which are not covered by dropping listeners and timers.
    if (launchFailed_) return;
    // CallLogged returns true when the body threw. Steps can nest: the inner one deals with its
    // own failure and returns normally, so the outer one does not fail the launch a second time,
    // but the rest of its body still runs.
    if (CallLogged(std::string("[MainScene]Launch step ") + LaunchStepName(step), body)) FailLaunch(step);
}

void MainScene::FailLaunch(LaunchStep step) {
    // Set first, so that any step reached while the cleanup or the error window is under way does
    // nothing.
    launchFailed_ = true;
    RemoveLaunchListeners();
    CancelLaunchTimers();
    LogUtil::LogErrorFormat("[MainScene]The launch stopped at {0}; offering a restart", LaunchStepName(step));
    ShowLaunchError();
}

void MainScene::ShowLaunchError() {
    // The loading screen lies above every window, so it gives way to the error.
    CloseLoading(false);
    using Button = BtnData<CommonWindowUICtrl>;
    CommonWindowData data;
    data.title = BtnDataServices::TextOf(LanguageVOSKey::TIPS);
    data.content = BtnDataServices::TextOf(LanguageVOSKey::Failure);
    data.showClose = false;  // the launch cannot go on: restarting is the one way out
    // The handler captures nothing, so it does not depend on this scene still existing when the
    // button is pressed.
    data.firstButton = Button::NormalBtn(
        [](CommonWindowUICtrl& window) {
            window.CloseUI({});
            GameMgr::Instance().Restart();
        },
        BtnDataServices::TextOf(LanguageVOSKey::RESTART));
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonWindow, data);
}

// Removes every launch listener whichever step was reached, so most of these calls may find
// nothing to remove. A step that adds a new listener needs a matching line here, or the listener
// would outlive a failure or a scene change.
void MainScene::RemoveLaunchListeners() {
    AppDispatcher& app = AppDispatcher::Instance();
    app.RemoveListener(AppMsg::AssetsInitDone, AppDispatcher::Callback(this, &MainScene::OnAssetsReady));
    app.RemoveListener(AppMsg::PermanentAssetsReady,
                       AppDispatcher::Callback(this, &MainScene::OnPermanentAssetsReady));
    app.RemoveListener(AppMsg::ClientConfigParsed, AppDispatcher::Callback(this, &MainScene::OnConfigReady));
    app.RemoveListener(AppMsg::LaunchProgressComplete,
                       AppDispatcher::Callback(this, &MainScene::OnProgressComplete));
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginSucceed, CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
    ctrl.RemoveListener(CtrlMsg::WeakNetworkLogin, CtrlDispatcher::Callback(this, &MainScene::OnLoginSucceeded));
    ctrl.RemoveListener(CtrlMsg::PreferencesReady, CtrlDispatcher::Callback(this, &MainScene::OnPreferencesReady));
}

// HideSplash is left running on purpose of neither caller being the end of the object: after a
// failure or a leave the splash page still has to go, and Dispose drops that timer itself.
void MainScene::CancelLaunchTimers() {
    Unschedule(Action<>(this, &MainScene::DecideOfflineLogin));
    Unschedule(Action<>(this, &MainScene::StartGame));
}

}  // namespace ProjectApp
