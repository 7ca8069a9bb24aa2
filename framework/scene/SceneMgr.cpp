/*
 * Keeps the registered scenes and moves between them in two stages. SetScene acts at once: the old
 * scene leaves, the new one becomes current and opens the loading screen. A SceneSwitchMgr routine
 * then waits, frees assets on an ordinary switch, and calls the new scene's SceneReady, which
 * dispatches the ready message before the scene's own hook. In between, the new scene is already
 * current but not yet ready.
 */
#include "framework/scene/SceneMgr.h"

#include "framework/assets/ResMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/scene/LoadingScreen.h"

namespace ZendricCore {

// ---- BaseScene ----

void BaseScene::Enter() {
    LoadingScreen::Open();
    OnEnter();
}

void BaseScene::SceneReady(const std::any& data) {
    AppDispatcher::Instance().Dispatch(AppMsg::SceneReady, SceneId());
    OnSceneReady(data);
}

void BaseScene::CloseLoading(bool delayed) { LoadingScreen::Close(delayed); }

// ---- SceneMgr ----

void SceneMgr::RegisterScene(std::shared_ptr<BaseScene> scene) {
    if (!scene) return;
    // Reading SceneId() beside std::move is fine: emplace takes references, so the pointer is
    // moved only inside the call.
    scenes_.emplace(scene->SceneId(), std::move(scene));
}

BaseScene* SceneMgr::GetScene(int id) const {
    auto it = scenes_.find(id);
    if (it != scenes_.end()) return it->second.get();
    LogUtil::LogErrorFormat("[SceneMgr]No Have This Scene: {0}", id);
    return nullptr;
}

bool SceneMgr::SetScene(BaseScene* scene) {
    if (!scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (scene == current_) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    // During Leave the old scene is still current; during Enter the new one is.
    if (current_) current_->Leave();
    current_ = scene;
    scene->Enter();
    return true;
}

namespace {
SceneSwitchMgr::SwitchCallback ReadyOf(BaseScene* scene) {
    return SceneSwitchMgr::SwitchCallback(scene, &BaseScene::SceneReady);
}
}  // namespace

void SceneMgr::InitialMain(const std::any& data) {
    if (scenes_.empty()) return;
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", MainSceneId);
    BaseScene* scene = GetScene(MainSceneId);
    if (!SetScene(scene)) return;
    if (auto* sw = SceneSwitchMgr::Instance()) sw->SwitchInitialScene(MainSceneId, ReadyOf(scene), data);
}

void SceneMgr::SwitchScene(int id, const std::any& data) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", id);
    BaseScene* scene = GetScene(id);
    // An unknown id ends here: GetScene logs and returns null, SetScene logs again and refuses,
    // and the current scene stays.
    if (!SetScene(scene)) return;
    if (SceneSwitchHooks::SwitchSceneCloseAllUI) SceneSwitchHooks::SwitchSceneCloseAllUI();
    if (auto* sw = SceneSwitchMgr::Instance()) sw->SwitchScene(id, ReadyOf(scene), data);
}

void SceneMgr::Dispose() {
    BaseMgr<SceneMgr>::Dispose();
    for (auto& [id, scene] : scenes_) scene->Dispose();
    // The holder takes over the scenes, so clear() below destroys none of them.
    auto keep = std::make_shared<std::map<int, std::shared_ptr<BaseScene>>>(std::move(scenes_));
    detail::Retire(std::move(keep));
    scenes_.clear();
    current_ = nullptr;
}

// ---- SceneSwitchMgr ----

void SceneSwitchMgr::SwitchInitialScene(int, SwitchCallback callback, std::any data) {
    StartRoutine(InitialRoutine(std::move(callback), std::move(data)));
}

void SceneSwitchMgr::SwitchScene(int, SwitchCallback callback, std::any data) {
    StartRoutine(SwitchRoutine(std::move(callback), std::move(data)));
}

// Arguments are taken by value because the routine resumes after its caller has returned, when a
// reference could dangle.
engine::Routine SceneSwitchMgr::InitialRoutine(SwitchCallback callback, std::any data) {
    co_yield engine::kNextFrame;
    if (callback) callback(data);
}

engine::Routine SceneSwitchMgr::SwitchRoutine(SwitchCallback callback, std::any data) {
    co_yield engine::WaitSeconds{0.1f};
    ResMgr& assets = ResMgr::Instance();
    // References are dropped first, since the unload below frees only unreferenced assets.
    assets.ReleaseSceneAssets();
    assets.ClearDynamicCache();
    std::shared_ptr<engine::WaitObject> unload = assets.UnloadUnusedAssets(true);
    co_yield unload;
    if (callback) callback(data);
}

}  // namespace ZendricCore
