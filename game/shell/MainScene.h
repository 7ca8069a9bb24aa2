#pragma once
// The controller of scene 0, the scene in which the whole game runs.
//
// Entering it walks the launch steps one after another, each begun by the
// completion message of the step before and reported to LaunchFlow as a
// progress percent: VersionUpdate 0, AssetsInit 20, PermanentAssetsInit 25,
// ConnectLogin 30, PreferencesInit 60, ConfigInit 70, PreloadStart 80 and
// ShowScene 100. When the progress completes (AppMsg LaunchProgressComplete)
// it posts CtrlMsg PreloadComplete and, AppSetting::GameStartDelay later,
// starts the game: the push token goes to the server, the default button
// sound and the music are set, the start-game hook and the modules' StartGame
// phase run, CtrlMsg SceneShown, SceneShownAfter and SceneShownLast go out
// (AppRunFlags::IsStartUpDone turns true between the first two) and the
// loading screen closes.
//
// A step adds the listener of its completion message as it begins, and the
// handler of that message removes it before anything else, so a repeated
// message (a second login after a reconnect) never runs a step twice. With
// weak login on, a login that has not arrived 6 s after ConnectLogin began
// starts the offline login when the device can log in offline, or opens the
// reconnect screen; nothing happens when the server is ready by then or the
// login holds the start for an update prompt.
//
// With the packaged-data switch off the VersionUpdate step is the content
// step (VersionUpdateMgr): the shipped content is installed in the data
// folder and, with a content server, updated; AssetsInit follows when it is
// done, and its failure ends the launch as a failing step does.
//
// A step that fails (throws) ends the launch instead of leaving the loading
// screen up for good: the failure is logged under "[MainScene]" with the step,
// every launch listener and timer is dropped, the loading screen closes and
// the common window shows the failure with a button that restarts the
// application.
//
// The launch timing events go to the analytics through ChannelMgr. The shared
// asset loader is the one the board and the features load their templates
// through; it lives until Dispose. Main thread only.

#include <any>
#include <functional>

#include "framework/app/LaunchFlow.h"
#include "framework/assets/AssetType.h"
#include "framework/dispatch/Payload.h"
#include "framework/scene/BaseScene.h"

namespace ProjectApp {

class MainScene : public ZendricCore::BaseScene {
public:
    static constexpr const char* tag = "MainScene";
    static constexpr int Id = 0;
    // How long the login may take before the offline decision, in scaled seconds.
    static constexpr float OfflineLoginDelaySeconds = 6.0f;
    // Longer loading times are not reported.
    static constexpr double LoadingTimeLimitMs = 120000.0;

    MainScene() = default;
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // The process-wide loader, made on first request and released by Dispose.
    static ZendricCore::AssetLoader& GetSharedAssetLoader();

    int SceneId() const override { return Id; }
    int GetPreloadGroup() const override { return Id; }
    ZendricCore::AssetLoader* GetAssetLoader() override { return &GetSharedAssetLoader(); }

    // Drops every launch listener and timer and releases the shared loader.
    void Dispose() override;

    // Whether a step failed and ended this entry's launch.
    bool launchFailed() const { return launchFailed_; }

protected:
    void OnEnter() override;
    void OnLeave() override;
    void OnSceneReady(const std::any& data) override;

private:
    // The launch steps, each the handler of the message that ends the step before.
    void StartUpAppProcess();
    // The content step ended without its content: the launch stops there.
    void OnContentStepFailed();
    void InitAssets();
    void OnAssetsReady(const ZendricCore::Payload& payload);
    void OnPermanentAssetsReady(const ZendricCore::Payload& payload);
    void OnLoginSucceeded(const ZendricCore::Payload& payload);
    void OnPreferencesReady(const ZendricCore::Payload& payload);
    void OnConfigReady(const ZendricCore::Payload& payload);
    void OnPreloadFinished();
    void OnProgressComplete(const ZendricCore::Payload& payload);
    void StartGame();
    void ShowScene();
    void ReportGameEntry();

    // Timer callbacks on the shared scaled-time SimpleTimer.
    void HideSplash();
    void StartOfflineLoginTimer();
    void DecideOfflineLogin();

    // Runs the body of a step; a body that throws fails the launch.
    void RunStep(ZendricCore::LaunchStep step, const std::function<void()>& body);
    void FailLaunch(ZendricCore::LaunchStep step);
    void ShowLaunchError();
    void RemoveLaunchListeners();
    void CancelLaunchTimers();

    // Empty: the game preloads nothing for the main scene.
    ZendricCore::AssetList preloadList_;
    bool launchFailed_ = false;
};

}  // namespace ProjectApp
