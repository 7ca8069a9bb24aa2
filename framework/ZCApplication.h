#pragma once
// The framework's application component; the game's application object derives
// from it. It owns the application-wide flags and runs the framework's part of
// Init and Enable.

#include <cstdint>
#include <functional>

#include "engine/SceneObject.h"

namespace ZendricCore {

// An empty hook called during Init.
struct AppInitHook {
    static void Run();
    static inline int RunCount = 0;  // how often it ran (diagnostics)
};

// What the framework calls of the platform layer, which registers itself at start-up.
struct PlatformHooks {
    // Creates "[PlatformOS]" with the default platform-OS object.
    static inline std::function<void()> InitPlatformOS;
};

class ZCApplication : public engine::Component {
public:
    static bool IsAppQuit() { return isAppQuit_; }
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

    // For a new process run in the same test binary.
    static void ResetStatics() { isAppQuit_ = false; }

protected:
    void CreateEngineSingletonRoot();
    static void SetIsAppQuit(bool v) { isAppQuit_ = v; }
    void SetIsRestart(bool v) { isRestart_ = v; }
    void SetRestartCount(int v) { restartCount_ = v; }
    void SetIsAppFocus(bool v) { isAppFocus_ = v; }
    void SetIsAppPause(bool v) { isAppPause_ = v; }
    void SetLastFocusFlaseTime(int64_t v) { lastFocusFlaseTime_ = v; }

private:
    static inline bool isAppQuit_ = false;
    bool isRestart_ = false;
    int restartCount_ = 0;
    bool isAppFocus_ = false;
    bool isAppPause_ = false;
    int64_t lastFocusFlaseTime_ = 0;
};

}  // namespace ZendricCore
