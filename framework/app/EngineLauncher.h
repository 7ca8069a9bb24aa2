#pragma once
// The spine from the engine's first call to the game's start-up: the framework
// root component, the engine launcher and the UI event-system owner.

#include <functional>

#include "engine/scene/SceneObject.h"

namespace engine {
class EventSystem;
class StandaloneInputModule;
class LogViewer;
}  // namespace engine

namespace ZendricCore {

// On the framework root "[ZendricFrame]", under which every framework object hangs.
class ZendricFrame : public engine::Component {
public:
    static ZendricFrame* Instance() { return instance_.get(); }
    void Awake() override { instance_ = refAs<ZendricFrame>(); }
    void OnDestroy() override {
        if (instance_.raw() == this) instance_.reset();
    }

private:
    static inline engine::Ref<ZendricFrame> instance_;
};

// Owns the engine's UI event system and its input module.
class EngineEventSystem : public engine::Component {
public:
    static EngineEventSystem* Instance() { return instance_.get(); }

    engine::SceneObject* eventObj() const { return eventObj_.get(); }
    engine::EventSystem* eventSystem() const { return eventSystem_.get(); }
    engine::StandaloneInputModule* inputModule() const { return inputModule_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Init();

private:
    static inline engine::Ref<EngineEventSystem> instance_;
    engine::Ref<engine::SceneObject> eventObj_;
    engine::Ref<engine::EventSystem> eventSystem_;
    engine::Ref<engine::StandaloneInputModule> inputModule_;
};

// The first component that runs: applies the debug switches, creates the event
// system, reads the build record and runs the launch callback once.
class EngineLauncher : public engine::Component {
public:
    using Callback = std::function<void()>;

    static EngineLauncher* Instance() { return instance_.get(); }
    engine::LogViewer* logViewer() const { return logViewer_.get(); }

    void Init(Callback callback);
    void InitAssistSetting();
    void LaunchEngineEventSystem();
    void ParseAppInfo();
    void InvokeLaunchCallback();

    void OnDestroy() override {
        if (instance_.raw() == this) instance_.reset();
    }

    // The object template of the on-device log viewer.
    static constexpr const char* LogViewerTemplate = "Preset/LogViewer/LogViewer";
    static constexpr const char* EventSystemTemplate = "Preset/EngineEventSystem/EngineEventSystem";

private:
    static inline engine::Ref<EngineLauncher> instance_;
    engine::Ref<engine::LogViewer> logViewer_;
    Callback callback_;
};

}  // namespace ZendricCore
