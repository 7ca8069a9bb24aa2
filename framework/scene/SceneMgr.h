#pragma once
// Scene management: the registered scene controllers by id and the current one
// (SceneMgr), the switch over a few frames (SceneSwitchMgr).

#include <any>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Routine.h"
#include "framework/scene/BaseScene.h"
#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

// What a scene switch asks of the screen services, which hook in at start-up.
struct SceneSwitchHooks {
    // Closes the screens marked to close on a scene switch.
    static inline std::function<void()> SwitchSceneCloseAllUI;
};

class SceneMgr : public BaseMgr<SceneMgr> {
public:
    static constexpr int MainSceneId = 0;

    // The first registration of an id wins; later ones are ignored.
    void RegisterScene(std::shared_ptr<BaseScene> scene);
    BaseScene* GetScene(int id) const;
    void InitialMain(const std::any& data = {});
    void SwitchScene(int id, const std::any& data = {});

    BaseScene* CurrentScene() const { return current_; }
    int CurrentSceneId() const { return current_ ? current_->SceneId() : -1; }
    bool IsCurrentScene(int id) const { return current_ && current_->SceneId() == id; }
    AssetLoader* GetCurrentSceneLoader() const { return current_ ? current_->GetAssetLoader() : nullptr; }

    void Dispose() override;

private:
    bool SetScene(BaseScene* scene);

    std::map<int, std::shared_ptr<BaseScene>> scenes_;
    BaseScene* current_ = nullptr;  // one of scenes_
};

class SceneSwitchMgr : public BaseMonoMgr<SceneSwitchMgr> {
public:
    using SwitchCallback = Action<const std::any&>;
    // One frame later, the callback with the data.
    void SwitchInitialScene(int id, SwitchCallback callback, std::any data);
    // After 0.1 s of scaled time: the scene's assets are released, the dynamic
    // asset cache is emptied and unreferenced assets are unloaded; once that
    // unload is done, the callback with the data.
    void SwitchScene(int id, SwitchCallback callback, std::any data);

private:
    engine::Routine InitialRoutine(SwitchCallback callback, std::any data);
    engine::Routine SwitchRoutine(SwitchCallback callback, std::any data);
};

}  // namespace ZendricCore
