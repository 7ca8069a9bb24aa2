/*
 * Drives a tree of scene objects through numbered frames and owns what that needs: clocks,
 * routines, callbacks and the key-value store. Step is the centre: it moves the clocks, runs the
 * hook passes over one flat component list, then handles due destroys, a requested quit and the
 * sweep. Destroying is split in two: hooks run and the object counts as dead at once, while its
 * memory normally goes in SweepDead at the end of a frame, so hooks still on the call stack keep
 * valid pointers. Hooks and callbacks run inside exception guards, so one failure does not end the
 * frame.
 */
#include "engine/scene/Host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/store/KeyValueStore.h"
#include "engine/scene/HookCall.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

namespace {
// Not owned: the constructor sets it, and the destructor clears it only if it still points to that
// host.
Host* g_current = nullptr;

using detail::CallHook;
}  // namespace

const char* PlatformName(Platform p) {
    switch (p) {
        case Platform::Android: return "Android";
        // The one platform whose text differs from its enumerator.
        case Platform::IPhone: return "IPhonePlayer";
        case Platform::LinuxEditor: return "LinuxEditor";
        case Platform::LinuxPlayer: return "LinuxPlayer";
        case Platform::WindowsPlayer: return "WindowsPlayer";
        case Platform::OSXPlayer: return "OSXPlayer";
    }
    return "LinuxPlayer";
}

const char* DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown: return "Unknown";
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
    }
    return "Unknown";
}

Host::Host(HostOptions options) : options_(std::move(options)) {
    if (g_current) EngineLog::Error("[Host] a second host was created while another exists; it replaces the first");
    g_current = this;
    EngineLog::SetMainThread(std::this_thread::get_id());
    if (options_.virtualClock) {
        realClock_ = std::make_unique<ManualRealClock>();
    } else {
        realClock_ = std::make_unique<SteadyRealClock>();
    }
    wallClock_ = std::make_unique<SystemWallClock>();
    timeZone_ = std::make_unique<SystemTimeZone>();
    // With an error code current_path does not throw; on failure it gives an empty path, and the
    // defaults become the relative "persistent" and "assets".
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    app_.persistentDataPath = options_.persistentDataPath.empty() ? cwd / "persistent" : options_.persistentDataPath;
    app_.packagedDataPath = options_.packagedDataPath.empty() ? cwd / "assets" : options_.packagedDataPath;
    app_.dataPath = app_.packagedDataPath;
    routines_ = std::make_unique<RoutineScheduler>(*this);
}

// The order matters: destroy hooks run first, while routines, callbacks and the store still exist,
// and the store goes last so that it can still take their writes.
Host::~Host() {
    // Set before any hook runs, so a hook can ask closing() and create nothing new.
    destroying_ = true;
    // Every object goes, with its disable and destroy hooks, as when the application closes.
    for (auto* root : RootObjects()) DestroyNow(root);
    routines_->StopAll();
    roots_.clear();
    // Freeing one batch may release further objects into the member list, so this repeats until
    // none arrive.
    while (!endOfFrameReleases_.empty()) {
        auto batch = std::move(endOfFrameReleases_);
        endOfFrameReleases_.clear();
    }
    components_.clear();
    // Callbacks may use the store, as the ones added in store() do, so both lists are emptied
    // before it is freed.
    frameCallbacks_.clear();
    appCallbacks_.clear();
    routines_.reset();
    store_.reset();  // commits what the destroy hooks wrote
    if (g_current == this) g_current = nullptr;
}

Host& Host::Current() {
    if (!g_current) {
        EngineLog::Error("[Host] no host is running");
        std::abort();
    }
    return *g_current;
}

Host* Host::TryCurrent() { return g_current; }

// ---- objects ----

SceneObject* Host::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = obj.get();
    if (parent && !parent->alive()) {
        EngineLog::Error("[Host] CreateObject: parent of '" + raw->name() + "' is destroyed; created at the root");
        parent = nullptr;
    }
    raw->parent_ = parent;
    // A new object is active itself, so its state in the hierarchy is that of its parent, and a
    // root starts active.
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (parent) {
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void Host::RegisterComponent(Component* component) { components_.push_back(component->ref()); }

void Host::MarkForSweep(SceneObject* object) {
    if (object) {
        sweepObjects_.push_back(object->ref());
    } else {
        sweepRoots_ = true;
    }
}

// Marks the object dead before its hooks run, so a hook that destroys the same object again
// returns at the first check. Nothing is freed here; the parent or the root list is only noted for
// SweepDead.
void Host::DestroyNow(SceneObject* object) {
    if (!object || !object->alive()) return;
    object->MarkDead();
    object->RunDisableHooks();
    object->RunDestroyHooks();
    if (object->parent_) {
        // The parent may itself be dead already; it is then freed with its own parent.
        sweepObjects_.push_back(Ref<SceneObject>(object->parent_->life_, object->parent_));
        // The Ref of a dead parent reads as null in SweepDead and is passed over there, so the
        // root list is swept as well.
        if (!object->parent_->alive()) sweepRoots_ = true;
    } else {
        sweepRoots_ = true;
    }
}

void Host::Destroy(SceneObject* object, float delaySeconds) {
    if (!object || !object->alive()) return;
    // The delay counts in scaled time: asked at time 10 with a delay of 2, the object goes in the
    // first frame whose time reaches 12, and it waits while the time scale is 0.
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({object->ref(), time_.time + delaySeconds});
        return;
    }
    DestroyNow(object);
}

// Each flag changes before its hook is called, so a nested Destroy cannot run a hook twice.
// OnDisable runs only if the component had been enabled, and OnDestroy only if it had awoken; its
// routines stop between the two.
void Host::Destroy(Component* c) {
    if (!c || !c->alive()) return;
    c->life_->alive = false;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        CallHook(c, "OnDisable", [&] { c->OnDisable(); });
    }
    routines_->StopAllOf(c);
    if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        CallHook(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    sweepObjects_.push_back(Ref<SceneObject>(c->owner_->life_, c->owner_));
}

// Moves ownership out of the list that holds the object; `out` stays empty when the object is not
// found there.
void Host::DetachFromParent(SceneObject* object, std::unique_ptr<SceneObject>& out) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    out = std::move(*it);
    list.erase(it);
}

// Frees the tree before returning, so no pointer into it may be used afterwards. An object already
// dead but not yet swept runs no hooks again and is still freed.
void Host::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    DestroyNow(object);
    std::unique_ptr<SceneObject> owned;
    DetachFromParent(object, owned);
    // `owned` frees the tree here.
}

void Host::DestroyImmediate(Component* c) {
    if (!c) return;
    SceneObject* owner = c->owner_;
    Destroy(c);
    // Frees the component itself; the owner was read beforehand, and from here on c serves only as
    // an address to compare.
    std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
}

SceneObject* Host::Instantiate(const SceneObject& original, SceneObject* parent) {
    if (!original.alive()) {
        EngineLog::Error("[Host] Instantiate: the object to clone is destroyed");
        return nullptr;
    }
    struct Cloner {
        Host& host;
        SceneObject* Clone(const SceneObject& src, SceneObject* dstParent, std::string name) {
            SceneObject* dst = host.CreateObject(std::move(name), dstParent);
            dst->tag_ = src.tag_;
            dst->layer_ = src.layer_;
            dst->activeSelf_ = src.activeSelf_;
            // CreateObject worked this out before activeSelf_ was copied, so it is set again: an
            // inactive source under an active parent gives false.
            dst->activeInHierarchy_ = src.activeSelf_ && (dstParent ? dstParent->activeInHierarchy_ : true);
            dst->localPosition_ = src.localPosition_;
            dst->localRotation_ = src.localRotation_;
            dst->localScale_ = src.localScale_;
            for (const auto& c : src.components_) {
                if (!c->alive()) continue;
                auto copy = c->Clone();
                if (!copy) {
                    EngineLog::Warning("[Host] Instantiate: component " + c->TypeName() + " of '" + src.name_ +
                                       "' cannot be cloned and is left out");
                    continue;
                }
                dst->Attach(std::move(copy), false);
            }
            for (const auto& child : src.children_) {
                // Children keep their names; only the top of the copy gets the suffix.
                if (child->alive()) Clone(*child, dst, child->name_);
            }
            return dst;
        }
    };
    Cloner cloner{*this};
    SceneObject* copy = cloner.Clone(original, parent, original.name_ + "(Clone)");
    // Waits until the whole tree is built, so that awakening components find all copied children
    // and siblings in place.
    copy->AwakeTree();
    return copy;
}

// Returns a separate list of pointers, so callers can destroy roots while they walk it.
std::vector<SceneObject*> Host::RootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_) {
        if (r->alive()) out.push_back(r.get());
    }
    return out;
}

void Host::CollectAll(SceneObject* o, std::vector<SceneObject*>& out, bool includeInactive) const {
    // A dead object, or an inactive one when those are not wanted, cuts off its whole subtree.
    if (!o->alive() || (!includeInactive && !o->activeInHierarchy_)) return;
    out.push_back(o);
    for (const auto& c : o->children_) CollectAll(c.get(), out, includeInactive);
}

std::vector<SceneObject*> Host::AllObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_) CollectAll(r.get(), out, includeInactive);
    return out;
}

SceneObject* Host::Find(std::string_view nameOrPath) const {
    // Splits at the first slash: "a/b/c" looks for an active root "a" and lets it find "b/c". If
    // that fails, the next root of the same name is tried.
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const auto rootName = nameOrPath.substr(0, slash);
        for (const auto& r : roots_) {
            if (r->alive() && r->activeInHierarchy_ && r->name_ == rootName) {
                SceneObject* o = r->Find(nameOrPath.substr(slash + 1));
                if (o && o->activeInHierarchy_) return o;
            }
        }
        return nullptr;
    }
    for (auto* o : AllObjects(false)) {
        if (o->name_ == nameOrPath) return o;
    }
    return nullptr;
}

void Host::LoadScene(const std::string& name) {
    for (auto* r : RootObjects()) {
        // The mark is read on roots only, and the destroy hooks run before sceneName_ changes, so
        // they still see the old name.
        if (!r->surviveSceneLoad_) Destroy(r);
    }
    sceneName_ = name;
}

// ---- clocks ----

void Host::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0)) {
        EngineLog::Error("[Host] time scale must be 0 or more");
        return;
    }
    time_.timeScale = scale;
}

float Host::realtimeSinceStartup() const { return static_cast<float>(realClock_->Seconds()); }

void Host::SetRealClock(std::unique_ptr<RealClock> clock) {
    if (clock) realClock_ = std::move(clock);
}

ManualRealClock* Host::manualRealClock() { return dynamic_cast<ManualRealClock*>(realClock_.get()); }

void Host::SetWallClock(std::unique_ptr<WallClock> clock) {
    if (clock) wallClock_ = std::move(clock);
}

void Host::SetTimeZone(std::unique_ptr<TimeZone> zone) {
    if (zone) timeZone_ = std::move(zone);
}

CivilTime Host::LocalNow() const {
    // One reading serves both calls, so the zone offset belongs to the very instant that is
    // converted.
    const int64_t now = wallClock_->UnixSeconds();
    return ToCivil(now, timeZone_->OffsetAt(now));
}

// ---- frame loop ----

void Host::RunStartPass() {
    ForEachComponent([](Component* c) {
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not tried again next frame.
            c->started_ = true;
            CallHook(c, "Start", [&] { c->Start(); });
        }
    });
}

void Host::RunComponentPass(void (Component::*hook)(), const char* hookName, bool requireStarted) {
    ForEachComponent([&](Component* c) {
        // Tested just before each hook, so a component disabled by an earlier one in the same pass
        // is skipped.
        if ((requireStarted && !c->started_) || !c->isActiveAndEnabled()) return;
        CallHook(c, hookName, [&] { (c->*hook)(); });
    });
}

void Host::RunGuiPass() {
    if (!hasGuiPass()) return;
    // Copied: a drawer may end the GUI, and with it the pass, while it draws.
    const GuiPass pass = guiPass_;
    // Two runs at most, so a GUI that keeps asking for a repaint cannot hold up the frame. A
    // missing or throwing `end` leaves repaint false and ends the pass after one run.
    for (int run = 0; run < 2; ++run) {
        Guard("OnGUI begin", pass.begin);
        RunComponentPass(&Component::OnGUI, "OnGUI", true);
        bool repaint = false;
        if (pass.end) Guard("OnGUI end", [&] { repaint = pass.end(); });
        if (!repaint || !hasGuiPass()) break;
    }
}

void Host::RunCallbacks(FramePhase phase) {
    // Callbacks may add or remove callbacks; ids added during the run wait for the next one.
    std::vector<int> ids;
    for (const auto& cb : frameCallbacks_) {
        if (cb.phase == phase) ids.push_back(cb.id);
    }
    for (int id : ids) {
        // Looked up again by id, because an earlier callback of this run may have removed it or
        // made the vector reallocate.
        auto it = std::find_if(frameCallbacks_.begin(), frameCallbacks_.end(), [id](const auto& c) { return c.id == id; });
        if (it == frameCallbacks_.end()) continue;
        auto fn = it->fn;  // copy: the callback may remove itself
        Guard("frame callback", fn);
    }
}

// An empty function is caught as well: calling it throws std::bad_function_call, which is logged
// and gives false.
bool Host::Guard(const std::string& where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        EngineLog::Exception(where + ": " + e.what(), EngineLog::CaptureStackTrace(2));
    } catch (...) {
        EngineLog::Exception(where + ": unknown exception", EngineLog::CaptureStackTrace(2));
    }
    return false;
}

void Host::Step(float dt) {
    // A Step called from inside a hook does nothing, and no frame runs once quitting is complete.
    if (quitDone_ || inFrame_) return;
    if (dt < 0) dt = 0;
    inFrame_ = true;
    ++time_.frameCount;
    if (auto* manual = manualRealClock()) manual->Advance(dt);
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // Only the scaled clocks use the scale: a dt of 0.1 at scale 0.5 adds 0.05 to time and 0.1 to
    // unscaledTime.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    // Taken before any hook runs, so a key pressed during this frame lands in the emptied list and
    // counts for the next one.
    keysDown_ = std::move(pressedKeys_);
    pressedKeys_.clear();

    EngineLog::DeliverQueued();
    RunCallbacks(FramePhase::FrameStart);
    RunStartPass();

    // Fixed steps catch up with scaled time, at most as many as the maximum delta allows.
    const float fixedDt = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02f;
    // Carries the unused remainder over: with steps of 0.02 and a dt of 0.05 at scale 1, two steps
    // run and 0.01 stays for the next frame.
    fixedAccumulator_ += std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    // With the defaults, a third of a second over 0.02 rounds to 17 steps; the lower bound of 1
    // lets fixed steps run even when the maximum is tiny.
    const int maxSteps = std::max(1, static_cast<int>(time_.maximumDeltaTime / fixedDt + 0.5f));
    int steps = 0;
    // The small tolerance lets a sum that rounding left just short of a full step still count as
    // one.
    while (fixedAccumulator_ + 1e-6f >= fixedDt && steps < maxSteps) {
        fixedAccumulator_ -= fixedDt;
        time_.fixedTime += fixedDt;
        RunComponentPass(&Component::FixedUpdate, "FixedUpdate", true);
        routines_->RunFixedPass();
        ++steps;
    }
    // At the cap the backlog is cut to one step, so slow frames do not pile up work. At scale 2 a
    // dt of a third of a second adds about 0.667; 17 steps use 0.34, and the remaining 0.327
    // becomes 0.02.
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDt);

    RunComponentPass(&Component::Update, "Update", true);
    // Routines resume between the two passes, so LateUpdate sees what they changed.
    routines_->RunFramePass();
    RunComponentPass(&Component::LateUpdate, "LateUpdate", true);
    RunGuiPass();
    RunCallbacks(FramePhase::AfterUpdate);

    // Routines go before the callbacks, so the store's save at the end of the frame includes what
    // they wrote.
    routines_->RunEndOfFramePass();
    RunCallbacks(FramePhase::EndOfFrame);

    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].object) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (time_.time >= delayedDestroys_[i].due) {
            SceneObject* o = delayedDestroys_[i].object.get();
            // Removed before its hooks run, since they may add delayed destroys and reallocate the
            // vector; for the same reason the loop uses an index, which stays put after an erase.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            DestroyNow(o);
        } else {
            ++i;
        }
    }

    if (quitRequested_) ProcessQuit();
    // Runs last, when this frame's passes are over and no longer walk the lists that it compacts.
    SweepDead();
    keysDown_.clear();
    inFrame_ = false;
}

void Host::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

int Host::RunRealTime(int maxFrames) {
    using clock = std::chrono::steady_clock;
    int frames = 0;
    auto last = clock::now();
    while (!quitDone_ && (maxFrames <= 0 || frames < maxFrames)) {
        const int fps = app_.targetFrameRate > 0 ? app_.targetFrameRate : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        const auto start = clock::now();
        // The first frame has no earlier start to measure from, so it takes the nominal length,
        // 1/60 s by default.
        float dt = frames == 0 ? static_cast<float>(frameLength.count())
                               : std::chrono::duration<float>(start - last).count();
        last = start;
        Step(dt);
        ++frames;
        // Waits until a point counted from the frame's start, so the work done is part of the
        // frame length; a frame that overran goes straight on.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(frameLength));
    }
    return frames;
}

void Host::SweepDead() {
    // Taken out first, so marks added while objects are freed go into a fresh list for the next
    // sweep.
    auto objects = std::move(sweepObjects_);
    sweepObjects_.clear();
    for (auto& ref : objects) {
        if (SceneObject* o = ref.get()) o->Sweep();
    }
    if (sweepRoots_) {
        sweepRoots_ = false;
        std::erase_if(roots_, [](const auto& r) { return !r->alive(); });
    }
    std::erase_if(components_, [](const auto& r) { return !r; });
    // Objects released while they could still be on the call stack go now; their
    // destructors may release more.
    while (!endOfFrameReleases_.empty()) {
        auto batch = std::move(endOfFrameReleases_);
        endOfFrameReleases_.clear();
        batch.clear();
    }
}

// ---- application ----

void Host::Quit() { quitRequested_ = true; }

void Host::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        EngineLog::Error("[Host] SetResolution refused: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    device_.screenWidth = width;
    device_.screenHeight = height;
    fullScreen_ = fullScreen;
}

void Host::AddCamera(Component* camera) {
    if (!camera || !camera->alive()) return;
    // Destroyed cameras are not taken out when they die; their Refs just read as null until the
    // next add drops them.
    std::erase_if(cameras_, [](const Ref<Component>& c) { return !c; });
    for (const auto& c : cameras_) {
        if (c.get() == camera) return;
    }
    cameras_.push_back(camera->ref());
}

std::vector<Component*> Host::AllCameras() const {
    std::vector<Component*> out;
    for (const auto& c : cameras_) {
        if (Component* camera = c.get()) out.push_back(camera);
    }
    return out;
}

void Host::ProcessQuit() {
    if (quitDone_) return;
    // Set before the hooks so that they can read isQuitting(). Components go before the callbacks,
    // so the store's save on Quit covers what OnApplicationQuit wrote.
    quitting_ = true;
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) CallHook(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    });
    RunAppEvent(AppEvent::Quit);
    quitDone_ = true;
}

void Host::RunAppEvent(AppEvent ev) {
    // Works on copies, so callbacks may change the list; unlike in RunCallbacks, one removed
    // during the run is still called.
    std::vector<std::function<void(AppEvent)>> fns;
    for (const auto& cb : appCallbacks_) fns.push_back(cb.fn);
    for (auto& fn : fns) Guard("application event", [&] { fn(ev); });
}

// The new state is stored before the hooks run, and setting the same state again runs them again.
void Host::SetFocus(bool focus) {
    focus_ = focus;
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) CallHook(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focus); });
    });
    RunAppEvent(focus ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void Host::SetPause(bool paused) {
    paused_ = paused;
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) CallHook(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
    // Comes after the component hooks, so the store's save on Paused includes what they wrote.
    RunAppEvent(paused ? AppEvent::Paused : AppEvent::Resumed);
}

void Host::PressKey(KeyCode key) { pressedKeys_.push_back(key); }

bool Host::GetKeyDown(KeyCode key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

int Host::AddFrameCallback(FramePhase phase, std::function<void()> fn) {
    const int id = nextCallbackId_++;
    frameCallbacks_.push_back({id, phase, std::move(fn)});
    return id;
}

int Host::AddAppEventCallback(std::function<void(AppEvent)> fn) {
    const int id = nextCallbackId_++;
    appCallbacks_.push_back({id, std::move(fn)});
    return id;
}

// Both lists draw ids from one counter, so an id matches at most one entry; an unknown id changes
// nothing.
void Host::RemoveCallback(int id) {
    std::erase_if(frameCallbacks_, [id](const auto& c) { return c.id == id; });
    std::erase_if(appCallbacks_, [id](const auto& c) { return c.id == id; });
}

KeyValueStore& Host::store() {
    if (!store_) {
        // The path is read only here, so a later change of persistentDataPath does not move an
        // open store. The two callbacks are added once, together with it.
        store_ = std::make_unique<KeyValueStore>(app_.persistentDataPath / "prefs.sqlite");
        // A crash loses at most the writes of the current frame.
        AddFrameCallback(FramePhase::EndOfFrame, [this] { store_->Save(); });
        AddAppEventCallback([this](AppEvent ev) {
            if (ev == AppEvent::Paused || ev == AppEvent::FocusLost || ev == AppEvent::Quit) store_->Save();
        });
    }
    return *store_;
}

// With no owner, the routine is not stopped by any component's destruction; the host's destructor
// stops it if it is still running.
RoutineHandle Host::StartRoutine(Routine routine) { return routines_->Start(std::move(routine), nullptr); }

}  // namespace engine
