#pragma once
// The game's one application object, a component on "[Application]".
//
// Init (once per process) records whether this is the first start after
// installation. Enable (at start and again on every restart) runs the start-up
// steps in their fixed order, each announced by an "[Application]Enable step "
// line: the enable hook, the framework's own enabling, the SDK launcher, the
// tween and delayed-invocation services, the settings initialisers, the engine
// settings, the manager registries, the module registries, the managers'
// start-up, the after-start-up work, the build settings, the display modes and
// the switch to the main scene (a restart enters it again). A step whose
// service is not part of this build has no action and keeps its place.
//
// The engine settings and the display modes apply only while
// AppSetting::ApplyEngineSettings is on (off as built, so the engine's own
// defaults stand). The display modes are high definition (the full screen
// resolution, else nine tenths of it in both directions) and high frame rate
// (60 frames per second, else 45); both are kept in the key-value store under
// "Application_isHDMode" and "Application_isHFRMode" and are on when absent.
// Main thread only.

#include <array>

#include "engine/scene/Routine.h"
#include "framework/app/ZCApplication.h"

namespace ProjectApp {

class ProjectApplication : public ZendricCore::ZCApplication {
public:
    static constexpr const char* NewInstallKey = "isNewInstall";
    static constexpr const char* HDModeKey = "Application_isHDMode";
    static constexpr const char* HFRModeKey = "Application_isHFRMode";

    // The instance; created on first use under the framework root, nothing once the application quits.
    static ProjectApplication* Instance();

    // True when the key-value store had no "isNewInstall" key at this process start.
    bool IsNewInstall() const { return isNewInstall_; }

    bool IsHDMode() const { return isHDMode_; }
    // Stores the mode and applies it: the screen resolution follows.
    void SetIsHDMode(bool on);
    bool IsHFRMode() const { return isHFRMode_; }
    // Stores the mode and applies it: the target frame rate follows.
    void SetIsHFRMode(bool on);

    // Asks the screen for that resolution between two end-of-frame points, with
    // every enabled camera switched off in between.
    void SetResolution(float width, float height, bool fullScreen);

    void Init() override;
    void Enable() override;
    void OnDestroy() override;

private:
    struct EnableStep {
        const char* name;
        void (ProjectApplication::*run)();  // null: the service is not part of this build
    };
    static const std::array<EnableStep, 13> enableSteps_;

    void InvokeEnableHook();
    void EnableFramework();
    void InitSDK();
    void InitTweenServices();
    void InitSettings();
    void ApplyEngineSettings();
    void RegisterManagers();
    void RegisterModules();
    void StartUpManagers();
    void AfterStartUp();
    void ApplyBuildSettings();
    void InitDisplayModes();
    void StartUpGameMain();

    void ApplyHDMode(bool on);
    void ApplyHFRMode(bool on);
    engine::Routine SetResolutionRoutine(float width, float height, bool fullScreen);

    static inline engine::Ref<ProjectApplication> instance_;
    bool isNewInstall_ = false;
    bool isHDMode_ = true;
    bool isHFRMode_ = true;
};

}  // namespace ProjectApp
