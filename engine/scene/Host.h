#pragma once
// The engine host: owns the scene, runs the frame loop, keeps the clocks and
// the application and device facts, stands in for the system clipboard and
// browser, keeps the list of cameras, the screen resolution and the graphics
// quality levels, and schedules routines.
//
// One host exists at a time (Host::Current()). Tests drive it with Step(),
// a virtual clock that advances by a given delta per frame; the executable
// drives it with RunRealTime() at the target frame rate.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/QualityLevels.h"
#include "engine/log/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RoutineScheduler;
class KeyValueStore;

enum class Platform { Android, IPhone, LinuxEditor, LinuxPlayer, WindowsPlayer, OSXPlayer };
const char* PlatformName(Platform p);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class GraphicsDeviceType { Null, OpenGLES3, Vulkan, Metal, OpenGLCore };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
const char* DeviceTypeName(DeviceType type);

// One network interface as the system lists it. The hardware address is the
// system's text of it (upper-case hexadecimal without separators), empty for
// interfaces without one (loopback, tunnels).
struct NetworkInterfaceFacts {
    std::string name;
    std::string hardwareAddress;
};

struct ApplicationFacts {
    Platform platform = Platform::LinuxPlayer;
    bool isEditor = false;
    std::string version = "1.0.0";
    std::string identifier = "com.quorlantix.client";
    std::string productName = "quorlantix";
    std::string companyName = "quorlantix";
    std::string engineVersion = "1.0.0";  // the version of the engine host itself
    std::filesystem::path persistentDataPath;  // writable per-user data
    std::filesystem::path packagedDataPath;    // read-only data shipped with the application
    std::filesystem::path dataPath;            // the application's own folder ("<project>/Assets" in the editor)
    int targetFrameRate = -1;                  // -1: the platform default (60 here)
    bool runInBackground = false;
};

struct DeviceFacts {
    std::string uniqueIdentifier = "headless-0000000000000000";
    std::string model = "Headless Host";
    std::string name = "Headless Host";
    DeviceType type = DeviceType::Unknown;
    std::string graphicsDeviceName = "Null Device";
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    // The null device has no memory, ids or vendor of its own.
    int graphicsMemoryMB = 0;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorId = 0;
    int screenWidth = 720;
    int screenHeight = 1280;
    float dpi = 320;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool isLittleEndian = true;
    // In the order the system lists them; a plain device has no address on loopback.
    std::vector<NetworkInterfaceFacts> networkInterfaces = {{"lo", ""}, {"eth0", "0200AC11D0E5"}};
};

enum class KeyCode { Escape, Home, Menu };  // Escape is the Back key on Android

enum class FramePhase {
    FrameStart,   // before the start and update passes
    AfterUpdate,  // after late update, before the end-of-frame point
    EndOfFrame,   // at the end-of-frame point, after routines waiting for it
};

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, Quit };

struct HostOptions {
    // Where files go; empty means under the working directory.
    std::filesystem::path persistentDataPath;
    std::filesystem::path packagedDataPath;
    bool virtualClock = true;  // real time advances only with Step()
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current();
    static Host* TryCurrent();

    // Objects
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    void Destroy(SceneObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Clones an object tree; the copy is named with the "(Clone)" suffix.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    std::vector<SceneObject*> RootObjects() const;
    // Every alive object, depth first; inactive ones only when asked.
    std::vector<SceneObject*> AllObjects(bool includeInactive = false) const;
    // A root-level or nested active object by name, or a path "a/b".
    SceneObject* Find(std::string_view nameOrPath) const;
    // Destroys every root not marked to survive scene loads.
    void LoadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    template <typename T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (auto* o : AllObjects(false)) {
            for (auto* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    // Frame loop
    void Step(float deltaSeconds);
    void StepFrames(int frames, float deltaSeconds);
    // Runs frames on the real clock at the target frame rate until quit is
    // requested or maxFrames frames ran (0: no limit). Returns frames run.
    int RunRealTime(int maxFrames = 0);
    bool inFrame() const { return inFrame_; }

    // Clocks
    const FrameTime& time() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
    void SetMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }
    float realtimeSinceStartup() const;
    void SetRealClock(std::unique_ptr<RealClock> clock);
    RealClock& realClock() { return *realClock_; }
    ManualRealClock* manualRealClock();  // the virtual real clock, when used
    void SetWallClock(std::unique_ptr<WallClock> clock);
    const WallClock& wallClock() const { return *wallClock_; }
    void SetTimeZone(std::unique_ptr<TimeZone> zone);
    const TimeZone& timeZone() const { return *timeZone_; }
    // Local civil time now, in the device zone.
    CivilTime LocalNow() const;

    // Application and device
    ApplicationFacts& app() { return app_; }
    const ApplicationFacts& app() const { return app_; }
    DeviceFacts& device() { return device_; }
    const DeviceFacts& device() const { return device_; }
    // The screen resolution. Off the phone a request takes effect at once: the
    // size becomes DeviceFacts screenWidth and screenHeight, which cameras and
    // screen adaptation read. A size that is not positive in both directions is
    // refused with an error line and changes nothing, the mode included.
    void SetResolution(int width, int height, bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    QualityLevels& quality() { return quality_; }
    const QualityLevels& quality() const { return quality_; }
    // The cameras that draw the scene. A camera component joins the list once
    // (a second add changes nothing) and leaves it by being destroyed;
    // AllCameras lists the live ones, enabled or not, in the order they joined.
    void AddCamera(Component* camera);
    std::vector<Component*> AllCameras() const;
    void Quit();
    // The system clipboard; off the phone the host keeps its text.
    void SetClipboardText(std::string text) { clipboardText_ = std::move(text); }
    const std::string& clipboardText() const { return clipboardText_; }
    // Hands an address to the system browser. Off the phone no browser exists:
    // the addresses are kept, in order, so tests can read what was opened.
    // Nothing is logged, since an address may carry personal text in its query.
    void OpenURL(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool quitRequested() const { return quitRequested_; }
    bool isQuitting() const { return quitting_; }
    // The host is being torn down: nothing new should be created.
    bool closing() const { return destroying_; }
    bool hasFocus() const { return focus_; }
    bool isPaused() const { return paused_; }
    void SetFocus(bool focus);
    void SetPause(bool paused);

    // Input: a key pressed now is down during the next frame.
    void PressKey(KeyCode key);
    bool GetKeyDown(KeyCode key) const;

    // The immediate-mode GUI's frame: with a pass set, every frame after
    // LateUpdate runs `begin`, the OnGUI hook of every started, active and
    // enabled component, then `end`. When `end` answers true (the pass
    // answered input, so what it drew is already out of date) the pass runs
    // once more in the same frame, as a repaint. The GUI that sets it clears
    // it (an empty pass) before it goes; without one no OnGUI hook runs.
    struct GuiPass {
        std::function<void()> begin;
        std::function<bool()> end;
    };
    void SetGuiPass(GuiPass pass) { guiPass_ = std::move(pass); }
    bool hasGuiPass() const { return guiPass_.begin != nullptr; }

    // Host services hook in here (stores, transports, schedulers).
    int AddFrameCallback(FramePhase phase, std::function<void()> fn);
    int AddAppEventCallback(std::function<void(AppEvent)> fn);
    void RemoveCallback(int id);

    RoutineScheduler& routines() { return *routines_; }
    // The persistent key-value store, opened on first use in the persistent-data folder.
    KeyValueStore& store();
    // Starts a routine owned by no component (host services).
    RoutineHandle StartRoutine(Routine routine);

    // Runs fn, logging any exception as an engine exception; returns whether it completed.
    static bool Guard(const std::string& where, const std::function<void()>& fn);

    // Keeps an object alive until the end of the current frame (or the host's end), for
    // objects let go while one of their own operations may still be on the call stack.
    void ReleaseAtEndOfFrame(std::shared_ptr<void> object) { endOfFrameReleases_.push_back(std::move(object)); }

    int NextInstanceId() { return ++instanceCounter_; }
    void RegisterComponent(Component* component);
    void MarkForSweep(SceneObject* object);  // null: the root list

private:
    friend class SceneObject;

    // Calls fn for each alive component registered when the pass began, in creation
    // order. Hooks may add components (they join the next pass); the list is only
    // compacted at the end of the frame, so indexes stay valid and no copy is made.
    template <typename F>
    void ForEachComponent(F&& fn) {
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* c = components_[i].get()) fn(c);
        }
    }
    void RunStartPass();
    void RunComponentPass(void (Component::*hook)(), const char* hookName, bool requireStarted);
    void RunGuiPass();
    void RunCallbacks(FramePhase phase);
    void RunAppEvent(AppEvent ev);
    void ProcessQuit();
    void SweepDead();
    void DestroyNow(SceneObject* object);
    void DetachFromParent(SceneObject* object, std::unique_ptr<SceneObject>& out);
    void CollectAll(SceneObject* o, std::vector<SceneObject*>& out, bool includeInactive) const;

    HostOptions options_;
    FrameTime time_;
    float fixedAccumulator_ = 0;
    std::unique_ptr<RealClock> realClock_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<TimeZone> timeZone_;
    ApplicationFacts app_;
    DeviceFacts device_;
    std::string sceneName_ = "0_Main";
    std::string clipboardText_;
    std::vector<std::string> openedUrls_;
    bool fullScreen_ = false;
    QualityLevels quality_;
    std::vector<Ref<Component>> cameras_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Ref<Component>> components_;  // every component, in creation order
    std::vector<Ref<SceneObject>> sweepObjects_;
    bool sweepRoots_ = false;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        float due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    struct Callback {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Callback> frameCallbacks_;
    GuiPass guiPass_;
    struct AppCallback {
        int id;
        std::function<void(AppEvent)> fn;
    };
    std::vector<AppCallback> appCallbacks_;
    int nextCallbackId_ = 1;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<KeyValueStore> store_;
    std::vector<std::shared_ptr<void>> endOfFrameReleases_;
    std::vector<KeyCode> pressedKeys_;
    std::vector<KeyCode> keysDown_;
    int instanceCounter_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool quitDone_ = false;
    bool focus_ = true;
    bool paused_ = false;
    bool destroying_ = false;
};

}  // namespace engine
