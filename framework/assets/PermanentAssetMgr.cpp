/*
 * Copies the permanent materials, shaders and fonts from the shared loader's cache into maps of
 * its own. BuildPermanentAssets takes what is already cached, so the permanent list must be loaded
 * first; ResMgr calls it when that load completes. Dispose empties the three maps.
 */
#include "framework/assets/PermanentAssetMgr.h"

#include "framework/assets/AssetLoader.h"
#include "framework/assets/ResMgr.h"

namespace ZendricCore {

void PermanentAssetMgr::BuildPermanentAssets() {
    AssetLoader& loader = ResMgr::SharedLoader();
    for (const auto& [path, type] : ResMgr::Instance().GetPermanentAssets()) {
        switch (type) {
            case AssetType::Material: materials_[path] = loader.GetCachedAsset<engine::Material>(path); break;
            case AssetType::Shader: shaders_[path] = loader.GetCachedAsset<engine::Shader>(path); break;
            case AssetType::Font: fonts_[path] = loader.GetCachedAsset<engine::Font>(path); break;
            default: break;
        }
    }
    engine::Shader::WarmupAllShaders();
}

void PermanentAssetMgr::Dispose() {
    BaseMgr<PermanentAssetMgr>::Dispose();
    shaders_.clear();
    materials_.clear();
    fonts_.clear();
}

}  // namespace ZendricCore
