/*
 * Finds or makes one root object and puts a ProfilerRecorder on it. The recorder drives its own
 * capture from there, so nothing here has to be called to stop it.
 */
#include "framework/debug/ProfilerOfflineDostorer.h"

#include "engine/scene/Host.h"
#include "engine/scene/Ref.h"
#include "framework/debug/ProfilerRecorder.h"

namespace ZendricCore::ProfilerOfflineDostorer {

namespace {
constexpr const char* RootName = "[ProfilerOfflineDostorer]";
}  // namespace

engine::SceneObject* Root() {
    static engine::Ref<engine::SceneObject> root;
    if (engine::SceneObject* existing = root.get()) return existing;
    engine::Host* host = engine::Host::TryCurrent();
    // A closing host gets no new object, so callers must handle null even while a host exists.
    if (!host || host->closing()) return nullptr;
    engine::SceneObject* made = host->CreateObject(RootName);
    made->MarkSurviveSceneLoad();
    root = made->ref();
    return made;
}

void StartRecord() {
    engine::SceneObject* root = Root();
    // The recorder's presence marks a running capture; once it has destroyed itself, the next call
    // adds a fresh one.
    if (!root || root->GetComponent<ProfilerRecorder>()) return;
    root->AddComponent<ProfilerRecorder>();
}

}  // namespace ZendricCore::ProfilerOfflineDostorer
