/*
 * Brings the engine side up in a fixed order and then hands control to the game through a
 * callback. EngineLauncher sets up logging and the optional log viewer, creates the object
 * carrying EngineEventSystem, reads the app info and lastly runs the callback. Both components
 * publish themselves through a static handle and keep handles to the objects they instantiate; a
 * template that yields no object leaves those handles empty, and the launch continues.
 */
#include "framework/app/EngineLauncher.h"

#include "engine/presets/EventSystem.h"
#include "engine/scene/Host.h"
#include "engine/presets/LogViewer.h"
#include "engine/io/Resources.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppInfo.h"
#include "framework/core/LogUtil.h"
#include "framework/components/SceneComponents.h"
#include "framework/util/json/ObjectSerializer.h"

namespace ZendricCore {

// ---- EngineEventSystem ----

void EngineEventSystem::Awake() {
    instance_ = refAs<EngineEventSystem>();
    DontDestroyUtil::SetDontDestroy(this);
    Init();
}

void EngineEventSystem::OnDestroy() {
    // The slot is cleared only while it still refers to this component, so destroying an older
    // instance does not remove a newer one.
    if (instance_.raw() == this) instance_.reset();
}

void EngineEventSystem::Init() {
    engine::SceneObject* obj = engine::Resources::Instantiate(EngineLauncher::EventSystemTemplate);
    if (obj) {
        obj->SetParent(owner(), false);
        eventObj_ = obj->ref();
        if (auto* es = obj->GetComponentInChildren<engine::EventSystem>(true)) eventSystem_ = es->refAs<engine::EventSystem>();
        if (auto* im = obj->GetComponentInChildren<engine::StandaloneInputModule>(true)) {
            inputModule_ = im->refAs<engine::StandaloneInputModule>();
        }
    }
    LogUtil::Log("[EngineEventSystem]Init");
}

// ---- EngineLauncher ----

void EngineLauncher::Init(Callback callback) {
    RegisterSceneComponents();  // so that object templates can carry them
    // Logging is configured before the first message below. This step also runs before instance_
    // is set, so nothing in it can rely on Instance() returning this launcher.
    InitAssistSetting();
    LogUtil::LogFormat("[EngineLauncher]Init Time:{0}", owner()->host().time().unscaledTime);
    instance_ = refAs<EngineLauncher>();
    callback_ = std::move(callback);
    LaunchEngineEventSystem();
    ParseAppInfo();
    InvokeLaunchCallback();
}

void EngineLauncher::InitAssistSetting() {
    LogUtil::EnableLog(DebugSwitch::IsLogEnabled, &ObjectSerializer::ToText);
    if (!DebugSwitch::IsLogViewerEnabled) return;
    engine::SceneObject* viewer = engine::Resources::Instantiate(LogViewerTemplate);
    if (!viewer) return;
    viewer->SetParent(owner(), false);
    // The two switches are independent: with the viewer enabled and logging disabled, the viewer
    // is still created but stays inactive.
    viewer->SetActive(DebugSwitch::IsLogEnabled);
    if (auto* v = viewer->GetComponentInChildren<engine::LogViewer>(true)) {
        logViewer_ = v->refAs<engine::LogViewer>();
        v->SetCircleCount(DebugSwitch::LogViewerCircleCount);
    }
    LogUtil::Log("[EngineLauncher]InitAssistSetting LogViewer ready");
}

void EngineLauncher::LaunchEngineEventSystem() {
    engine::SceneObject* obj = owner()->host().CreateObject(AppRoots::EngineEventSystemName);
    obj->AddComponent<EngineEventSystem>();
    // Without a live frame the object is left where CreateObject put it, and is still registered
    // under its name.
    if (ZendricFrame* frame = ZendricFrame::Instance()) obj->SetParent(frame->owner(), false);
    AppRoots::Set(AppRoots::EngineEventSystemName, obj);
    LogUtil::Log("[EngineLauncher]Launcher EngineEventSystem");
}

void EngineLauncher::ParseAppInfo() {
    AppInfo::Init();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", owner()->host().time().unscaledTime);
}

void EngineLauncher::InvokeLaunchCallback() {
    // Moving the callback to a local and emptying the field first makes a repeated or nested call
    // do nothing, and keeps the callback alive even if the launcher is destroyed while it runs.
    // The explicit nullptr is needed because a moved-from std::function has an unspecified value.
    Callback cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb();
}

}  // namespace ZendricCore
