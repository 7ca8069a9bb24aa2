/*
 * Fills three framework hooks with functions that reach the screen and resource managers. Each
 * hook is a plain assignment, so running Install again replaces the functions and does not stack
 * them.
 */
#include "game/shell/FrameworkServices.h"

#include <string>

#include "engine/media/Audio.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/ResMgr.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/BaseVO.h"
#include "framework/scene/SceneMgr.h"
#include "framework/ui/UIMgr.h"

namespace ProjectApp::FrameworkServices {

namespace {

ZendricCore::AssetLoader& CurrentLoader() {
    if (ZendricCore::SceneMgr::HasInstance()) {
        // A scene manager may exist without a current loader, so the pointer is tested as well
        // before falling back to the shared loader.
        if (ZendricCore::AssetLoader* scene = ZendricCore::SceneMgr::Instance().GetCurrentSceneLoader()) return *scene;
    }
    return ZendricCore::ResMgr::SharedLoader();
}

}  // namespace

void Install() {
    ZendricCore::SceneSwitchHooks::SwitchSceneCloseAllUI = [] {
        if (ZendricCore::UIMgr* screens = ZendricCore::UIMgr::Existing()) screens->SwitchSceneCloseAllUI();
    };
    ZendricCore::AudioMgr::ClipLoader = [](const std::string& path) -> engine::AudioClipPtr {
        // Checked before CurrentLoader, whose fallback belongs to the resource manager. The caller
        // gets a null clip when there is none.
        if (!ZendricCore::ResMgr::HasInstance()) return nullptr;
        return CurrentLoader().SyncLoad<engine::AudioClip>(path, ZendricCore::AssetType::AudioClip);
    };
    ZendricCore::DataVOModel::ReleaseAssetHook = [](const std::string& path) {
        if (ZendricCore::ResMgr::HasInstance()) ZendricCore::ResMgr::Instance().ReleaseAsset(path);
    };
}

}  // namespace ProjectApp::FrameworkServices
