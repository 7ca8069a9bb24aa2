#pragma once
// The framework's application component; the game's application object derives
// from it. It owns the application-wide flags, runs the framework's part of
// Init and Enable, turns the engine's focus, pause and quit notifications and
// the Android Home and Back keys into application messages, and restarts and
// quits the application.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AppRunFlags.h"

namespace ZendricCore {

// An empty hook called during Init.
struct AppInitHook {
    static void Run();
    static inline int RunCount = 0;  // how often it ran (diagnostics)
};

// What the framework calls of layers it does not include, which register themselves at start-up.
struct PlatformHooks {
    // Creates "[PlatformOS]" with the default platform-OS object.
    static inline std::function<void()> InitPlatformOS;
    // Stops every running tween without completing it (set by the tween service).
    static inline std::function<void()> KillAllTweens;
    // Names of root objects a restart keeps besides the framework's own (the tween
    // and delayed-invocation libraries' roots).
    static inline std::vector<std::string> KeptRootNames;
};

class ZCApplication : public engine::Component {
public:
    static bool IsAppQuit() { return AppRunFlags::IsAppQuitting; }
    bool IsRestart() const { return isRestart_; }
    int RestartCount() const { return restartCount_; }
    bool IsAppFocus() const { return isAppFocus_; }
    bool IsAppPause() const { return isAppPause_; }
    int64_t LastFocusFlaseTime() const { return lastFocusFlaseTime_; }

    virtual void Init();
    virtual void Enable();
    virtual void Restart();
    virtual void Quit();
    virtual void OnClickAppHome();
    virtual void OnClickAppEscape();

    // Engine notifications.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

    // Modules, then every manager, then the manager list.
    static void DisposeAll();

    // For a new process run in the same test binary.
    static void ResetStatics() { AppRunFlags::IsAppQuitting = false; }

protected:
    void CreateEngineSingletonRoot();
    void DestroyRootObjects();
    engine::Routine RestartRoutine();
    static void SetIsAppQuit(bool quitting) { AppRunFlags::IsAppQuitting = quitting; }
    void SetIsRestart(bool v) { isRestart_ = v; }
    void SetRestartCount(int v) { restartCount_ = v; }
    void SetIsAppFocus(bool v) { isAppFocus_ = v; }
    void SetIsAppPause(bool v) { isAppPause_ = v; }
    void SetLastFocusFlaseTime(int64_t v) { lastFocusFlaseTime_ = v; }

private:
    bool isRestart_ = false;
    int restartCount_ = 0;
    bool isAppFocus_ = false;
    bool isAppPause_ = false;
    int64_t lastFocusFlaseTime_ = 0;
};

}  // namespace ZendricCore
