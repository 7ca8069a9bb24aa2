/*
 * Picks a loader, loads a template through it and, for Instantiate, builds an object tree from the
 * result; Instantiate goes through Load, so a failed load is reported in one place.
 */
#include "game/board/BoardTemplates.h"

#include "framework/assets/AssetLoader.h"
#include "framework/core/LogUtil.h"
#include "framework/scene/SceneMgr.h"

namespace ProjectApp::BoardTemplates {

namespace {

ZendricCore::AssetLoader& ChooseLoader(ZendricCore::AssetLoader* preferred) {
    using ZendricCore::SceneMgr;
    if (preferred) return *preferred;
    if (SceneMgr::HasInstance()) {
        // The scene manager can exist with no current scene loader, in which case the choice falls
        // through to the standalone one.
        if (ZendricCore::AssetLoader* loader = SceneMgr::Instance().GetCurrentSceneLoader()) return *loader;
    }
    // Static because Load uses the returned reference after this function has ended.
    static ZendricCore::AssetLoader standalone;
    return standalone;
}

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> Load(ZendricCore::AssetLoader* loader, std::string_view path,
                                                   std::string_view tag) {
    auto prefab = ChooseLoader(loader).SyncLoad<engine::ObjectTemplate>(path, ZendricCore::AssetType::Prefab);
    if (!prefab) ZendricCore::LogUtil::LogErrorFormat("[{0}]template missing: {1}", tag, path);
    return prefab;
}

engine::SceneObject* Instantiate(ZendricCore::AssetLoader* loader, std::string_view path,
                                 engine::SceneObject* parent, std::string_view tag) {
    auto prefab = Load(loader, path, tag);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

}  // namespace ProjectApp::BoardTemplates
