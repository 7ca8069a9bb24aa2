#pragma once
// The game's entry into the framework: the launch-scene launcher, the entry
// point and the set-up of the framework's application configuration.

namespace ProjectApp {

// Reacts to the engine's start-up in the launch scene and creates the framework's roots.
class MainLauncher {
public:
    static inline bool IsEnabled = true;
    static inline const char* LaunchSceneName = "0_Main";
    static bool IsMainDone() { return isMainDone_; }

    // Called by the engine during start-up with the launch scene active.
    static void SceneMain();
    // Called by the engine after the first scene has loaded.
    static void SceneLoadAfter();
    static void Main();
    static void CreateRoots();
    static void OnEngineReady();
    // Gives the on-device log viewer the number of circles its open gesture needs.
    static void ApplyLogViewerCircles(int circleCount);
    static void Reset() { isMainDone_ = false; }

private:
    static inline bool isMainDone_ = false;
};

namespace Main {

class AppMain {
public:
    static void Main();
};

}  // namespace Main

struct AppSettingsSetup {
    static void Apply();
    static void FillAppConfig();
    static void CopyPackageId();
    static void ApplyCipherKey();
};

// Stamps the built-in client configuration version (ConfigVOVersion) into the settings.
struct BuildStampSetup {
    static void Apply();
};

}  // namespace ProjectApp
